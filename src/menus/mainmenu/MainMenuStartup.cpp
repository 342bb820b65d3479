// The panel menu's start and the steps it schedules for the seconds after.
#include <array>

#include "common/GameObjectSwitch.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"
#include "menus/garage/BikeOwnership.h"
#include "menus/mainmenu/MenuObjects.h"
#include "menus/startup/dontDestroy.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// Engine quality levels of the menu's low, medium and high settings.
constexpr std::array kEngineQuality{2, 3, 5};

// A stored volume wins over the slider; with none stored, the slider's value is stored.
float AdoptOrSeed(const char* key, engine::Slider* slider, float fallback) {
    // With no slider wired nothing is written: the result is the stored volume, or `fallback` when
    // the key is absent.
    if (!slider) return PlayerPrefs::GetFloat(key, fallback);
    // The slider's value is the default, so an absent key compares equal below and gets seeded.
    // With the slider at 0.8 and no key, 0.8 is saved and returned; with 0.3 stored, the slider
    // moves to 0.3 and the store stays as it is.
    const float stored = PlayerPrefs::GetFloat(key, slider->value);
    if (stored != slider->value) {
        slider->SetValueWithoutNotify(stored);
        return stored;
    }
    PlayerPrefs::SetFloat(key, slider->value);
    return slider->value;
}

}  // namespace

// The delays set the order, not the calls: ShowLocks at 2.2 s, InitVolumes at 2.5, CheckQuality at
// 2.6, LateInit at 3.2, ShowMainPanel at 4.0. Methods are scheduled by name, so renaming one means
// changing its string here too.
void MainMenu::Start() {
    engine::Time::SetTimeScale(1.0f);
    Invoke("LateInit", 3.2f);
    Instance = engine::Ref<MainMenu>(this);
    mainTIme = 5.0f;
    // The music kept from an earlier visit plays on; this scene's own copy is gone.
    if (dontDestroy* kept = dontDestroy::kept.get().get())
        mainmenumusic = kept->gameObject()->GetComponent<engine::AudioSource>();
    // The flag is set when the panel is scheduled, not when it is seen, so later starts skip it
    // for as long as the flag stays nonzero.
    if (PlayerPrefs::GetInt("weeklyReward") == 0) {
        Invoke("ShowDailyReward", 4.0f);
        PlayerPrefs::SetInt("weeklyReward", 1);
    }
    Guarded("start", [this] {
        if (mainmenucam2nd) mainmenucam2nd->SetBool("isLaunch", isLaunch);
        GameManager::isRespawn = false;
        // Written before RiddenBike is asked, so the store already holds bike 0 when the bike to
        // show is chosen.
        PlayerPrefs::SetInt("Bike0", 1);
        bikeindex = RiddenBike();
        ShowBike(bikeindex, true);
        SetChildShown(imgdetail, bikeindex, true);
        SetShown(mainmenuEnviornment, true);
    });
    Invoke("ShowMainPanel", 4.0f);
    // Must come after LateInit and ShowMainPanel are scheduled, because it cancels both and a
    // cancel reaches only calls already pending. The three steps below run on either path.
    if (GameManager::upgrade) OpenGarageForUpgrade();
    Invoke("ShowLocks", 2.2f);
    Invoke("InitVolumes", 2.5f);
    Invoke("CheckQuality", 2.6f);
}

void MainMenu::OpenGarageForUpgrade() {
    // Used up here, so the next menu start opens the main panel again unless something sets the
    // flag anew.
    GameManager::upgrade = false;
    SetShown(mainmenuPanel, false);
    SetShown(mainmenuEnviornment, false);
    SetShown(garragePanel, true);
    SetShown(shopenviornment, true);
    // Left pending, LateInit would hide the shop environment at 3.2 s and ShowMainPanel would
    // bring the main panel back at 4.0 s, both while the garage is open.
    CancelInvoke("LateInit");
    CancelInvoke("ShowMainPanel");
    if (topbar) topbar->speed = 5.0f;
}

void MainMenu::ShowBike(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(bikemodels.size())) return;
    const engine::Ref<engine::GameObject>& model = bikemodels[static_cast<size_t>(index)];
    SetShown(model, shown);
    // The parent is switched with the model, since a model under an inactive parent stays
    // invisible.
    if (engine::GameObject* parent = ParentOf(model)) parent->SetActive(shown);
}

// Level locks are only ever hidden here, so it can run again after the counts rise. With "Levels"
// 0 and "unlockstatus" 3, `open` is 4 and slots 0 to 3 lose their locks.
void MainMenu::ShowLocks() {
    const int levels = PlayerPrefs::GetInt("Levels");
    // A slot is open once reached by either count: completing levels raises only "unlockstatus".
    const int open = std::max(levels, PlayerPrefs::GetInt("unlockstatus") + 1);
    for (int i = 0; i < open && i < static_cast<int>(lockButtons.size()); ++i)
        SetShown(lockButtons[static_cast<size_t>(i)], false);
    const auto modeLock = [this](size_t index, bool shown) {
        if (index < modeLockButtons.size()) SetShown(modeLockButtons[index], shown);
    };
    // Values of "Levels" at which modes 0, 1 and 2 open.
    const std::array kModeThresholds{10, 20, 29};
    // Entries 0 to 2 are hidden when their mode opens, and the entry three places on is shown
    // instead. At 20 levels, entries 0 and 1 go and 3 and 4 appear, while 2 and 5 are left alone.
    for (size_t mode = 0; mode < kModeThresholds.size(); ++mode) {
        if (levels < kModeThresholds[mode]) continue;
        modeLock(mode, false);
        modeLock(mode + 3, true);
    }
}

// Raises the saved count by ten and applies it at once: from 5 it becomes 15, which opens fifteen
// slots and mode 0.
void MainMenu::Unlocker() {
    PlayerPrefs::SetInt("Levels", PlayerPrefs::GetInt("Levels") + 10);
    ShowLocks();
}

// Shows one level object by progress: 0 up to 4 levels, 1 for 5 to 9, 2 for 10 to 14, 3 for 15 to
// 30.
void MainMenu::LevelInitilizer() {
    const int levels = PlayerPrefs::GetInt("Levels");
    int variant = -1;
    if (levels <= 4)
        variant = 0;
    else if (levels <= 9)
        variant = 1;
    else if (levels <= 14)
        variant = 2;
    else if (levels <= 30)
        variant = 3;
    // Above 30 no variant applies, and the objects keep whatever visibility they have.
    if (variant < 0) return;
    for (size_t i = 0; i < levelObjects.size(); ++i) SetShown(levelObjects[i], static_cast<int>(i) == variant);
}

void MainMenu::InitVolumes() {
    Guarded("volumes", [this] {
        // Without a slider and a stored value, the listener keeps its current volume; music falls
        // back to full volume instead.
        engine::AudioListener::volume = AdoptOrSeed("setSoundVolume", soundVolumeSlider, engine::AudioListener::volume);
        const float music = AdoptOrSeed("setMusicVolume", musicVolumeSlider, 1.0f);
        if (mainmenumusic) mainmenumusic->volume = music;
    });
}

void MainMenu::CheckQuality() {
    Guarded("quality", [this] {
        // The first run stores 2, the high setting, so the key exists from then on.
        PlayerPrefs::SetInt("qualityLevel",
                            PlayerPrefs::HasKey("qualityLevel") ? PlayerPrefs::GetInt("qualityLevel") : 2);
        qualityCount = PlayerPrefs::GetInt("qualityLevel");
        ApplyQuality();
    });
}

// Takes the setting itself, not a step. ApplyQuality reads `qualityCount` when it runs half a
// second later, so of two quick picks the last one wins.
void MainMenu::IncreaseQuality(int qualtyCount) {
    Guarded("quality", [&] {
        qualityCount = qualtyCount;
        PlayerPrefs::SetInt("qualityLevel", qualtyCount);
        Invoke("ApplyQuality", 0.5f);
    });
}

void MainMenu::ApplyQuality() {
    // A stored setting outside 0 to 2 changes neither the engine level nor the markers. Setting 1
    // gives engine level 3 and shows only marker 1.
    if (qualityCount < 0 || qualityCount >= static_cast<int>(kEngineQuality.size())) return;
    engine::QualitySettings::SetQualityLevel(kEngineQuality[static_cast<size_t>(qualityCount)]);
    for (size_t i = 0; i < qualityObjects.size(); ++i) SetShown(qualityObjects[i], static_cast<int>(i) == qualityCount);
}

void MainMenu::LateInit() {
    Guarded("late start", [this] {
        SetShown(freePanel, false);
        ShowSocialClaimed(youtubeButton, 0, PlayerPrefs::GetInt("YouTubeClicked") != 0);
        ShowSocialClaimed(twitterButton, 2, PlayerPrefs::GetInt("TwitterClicked") != 0);
        ShowSocialClaimed(FacebookButton, 1, PlayerPrefs::GetInt("FacebookClicked") != 0);
        SetShown(ClaimTwitterReward, false);
        SetShown(noTwitterReward, false);
        for (size_t i = 0; i < 2 && i < notAvailableRew.size(); ++i) SetShown(notAvailableRew[i], false);
        isTwitterSharing = false;
        isFacebookSharing = false;
        engine::AudioListener::pause = !soundonoff;
        if (soundonoff) Click();
        SetShown(soundTick, soundonoff);
        SetShown(musicTick, musiconoff);
        SetText();
        SetShown(shopenviornment, false);
    });
}

void MainMenu::ShowMainPanel() {
    SetShown(mainmenuPanel, true);
    // The animator sits on the panel's parent; without a parent or an animator the panel is simply
    // shown.
    if (engine::GameObject* parent = ParentOf(mainmenuPanel))
        if (auto* animator = parent->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void MainMenu::ShowDailyReward() { SetShown(weeklyRewardPanel, true); }

void MainMenu::CloseDailyReward() { Invoke("HideDailyReward", 0.25f); }

void MainMenu::HideDailyReward() { SetShown(weeklyRewardPanel, false); }

// The label does not follow the store, so this has to be called after each change of "Coins", as
// the daily reward payout does.
void MainMenu::SetText() {
    if (Totalcoinstxt1) Totalcoinstxt1->text = std::to_string(PlayerPrefs::GetInt("Coins"));
}

// Writes the slider's value to both the source and the store, so InitVolumes finds the same value
// on the next start.
void MainMenu::VolumeFunctionMusic() {
    Guarded("music volume", [this] {
        if (!musicVolumeSlider) return;
        if (mainmenumusic) mainmenumusic->volume = musicVolumeSlider->value;
        PlayerPrefs::SetFloat("setMusicVolume", musicVolumeSlider->value);
    });
}

void MainMenu::VolumeFunctionSound() {
    Guarded("sound volume", [this] {
        if (!soundVolumeSlider) return;
        engine::AudioListener::volume = soundVolumeSlider->value;
        PlayerPrefs::SetFloat("setSoundVolume", soundVolumeSlider->value);
    });
}

}  // namespace game
