// Free coins from the social pages, paid when the player comes back after a while on the page.
#include "common/GameObjectSwitch.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/Balance.h"
#include "menus/MainMenu.h"
#include "menus/mainmenu/MenuObjects.h"

namespace game {

using engine::PlayerPrefs;

namespace {
constexpr int kSocialReward = 1000;
constexpr double kClockSlack = 1e-6;
// Positions in claimedTxt, whose labels have to keep this order.
constexpr size_t kYouTubeLabel = 0, kFacebookLabel = 1, kTwitterLabel = 2;

// Real time goes on while the time scale is zero, which it is for as long as the player is away.
double Now() { return engine::Time::realtimeSinceStartup(); }
}  // namespace

// Passing false makes the buttons pressable again but leaves a label that already says "CLAIMED"
// as it is.
void MainMenu::ShowSocialClaimed(const std::vector<engine::Ref<engine::Button>>& buttons, size_t label, bool claimed) {
    for (const auto& button : buttons)
        if (button) button->interactable = !claimed;
    if (claimed && label < claimedTxt.size() && claimedTxt[label]) claimedTxt[label]->text = "CLAIMED";
}

void MainMenu::ShowClaimedNotice() { SetShown(ClaimTwitterReward, true); }

void MainMenu::subsribe() {
    Guarded("subscribe reward", [this] {
        // Paid once: the buttons stay pressable until the late start disables them.
        if (PlayerPrefs::GetInt("YouTubeClicked") != 0) return;
        // The buttons and the stored flag are set before the coins are added, so a second press
        // ends at the check above.
        ShowSocialClaimed(youtubeButton, kYouTubeLabel, true);
        PlayerPrefs::SetInt("YouTubeClicked", 1);
        Invoke("ShowClaimedNotice", 0.4f);
        AddToBalance("Coins", kSocialReward);
        SetText();
    });
}

// Only marks the visit as pending; the coins are decided when the focus comes back.
void MainMenu::Follow() { isTwitterSharing = true; }

void MainMenu::Like() { isFacebookSharing = true; }

// Losing the focus stops the music, freezes game time and, with a visit pending, notes the start.
// Regaining it notes the end and leaves the rest to AfterFocusReturns.
void MainMenu::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        isFirstTime = false;
        if (mainmenumusic) {
            mainmenumusic->Stop();
            mainmenumusic->loop = false;
        }
        if (isTwitterSharing || isFacebookSharing) startTime = Now();
        engine::Time::SetTimeScale(0.0f);
        return;
    }
    // Still set only if the focus has not been lost yet, so a first focus event at launch restarts
    // nothing.
    if (isFirstTime) return;
    // The time away ends now, not when the check runs half a second later.
    endTime = Now();
    // Restored before the Invoke, because a delay counted in scaled time would not run out at
    // zero.
    engine::Time::SetTimeScale(1.0f);
    Invoke("AfterFocusReturns", 0.5f);
}

void MainMenu::AfterFocusReturns() {
    // Brings the listener back in line with the sound setting.
    engine::AudioListener::pause = !soundonoff;
    if (mainmenumusic) {
        mainmenumusic->loop = true;
        mainmenumusic->Play();
    }
    if (isTwitterSharing || isFacebookSharing) PayOutSharing();
}

void MainMenu::PayOutSharing() {
    Guarded("social reward", [this] {
        // Twitter goes first: with both visits pending, a long enough absence pays for Twitter and
        // leaves Facebook marked for the next return.
        const bool twitter = isTwitterSharing;
        // A frame clock sums its steps; a microsecond keeps exactly five seconds at five.
        if (endTime - startTime >= mainTIme - kClockSlack) {
            AddToBalance("Coins", kSocialReward);
            SetText();
            SetShown(ClaimTwitterReward, true);
            if (twitter) {
                PlayerPrefs::SetInt("TwitterClicked", 1);
                ShowSocialClaimed(twitterButton, kTwitterLabel, true);
                isTwitterSharing = false;
            } else {
                PlayerPrefs::SetInt("FacebookClicked", 1);
                ShowSocialClaimed(FacebookButton, kFacebookLabel, true);
                isFacebookSharing = false;
            }
            return;
        }
        SetShown(noTwitterReward, true);
        // The card's first child is shown for Twitter and its second for Facebook.
        if (noTwitterReward && noTwitterReward->transform()->childCount() > 0) {
            const engine::Ref<engine::GameObject> card = noTwitterReward->transform()->GetChild(0)->gameObject();
            SetChildShown(card, 0, twitter);
            SetChildShown(card, 1, !twitter);
        }
        // Too short a visit clears both marks, so the player has to press the button again before
        // another return can pay.
        isTwitterSharing = false;
        isFacebookSharing = false;
    });
}

}  // namespace game
