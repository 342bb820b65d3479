// The end of a finished run: the completion panel, the stars, the reward
// counted up stage by stage, the coins paid, and the double-coins offer.
#include <exception>
#include <stdexcept>
#include <string>

#include "common/GameObjectSwitch.h"
#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "level/Counter.h"
#include "level/GameManager.h"
#include "level/RunHelpers.h"
#include "level/StarRating.h"
#include "level/StarReveal.h"
#include "menus/Balance.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/PracticeTrack.h"

namespace game {

using engine::PlayerPrefs;

namespace {

constexpr int kCoinsPerLevelNumber = 2400;
constexpr int kCoinsPerFlip = 100;
constexpr int kCoinsPerStar = 150;
constexpr float kStageSeconds = 1.0f;
// These levels, and every level once the player has rated the game, open the
// panel through the rate-us path.
bool OpensThroughRateUs(int level) { return rules::AsksToRateUs(level) || PlayerPrefs::GetInt("RateusDone") == 1; }

// Moves the stored level up only: finishing level 3 with 7 stored leaves 7 in place.
void RaiseUnlockStatus(int level) {
    if (level >= PlayerPrefs::GetInt("unlockstatus")) PlayerPrefs::SetInt("unlockstatus", level);
}

// Keeps the best result per level. Storing the same stars again changes nothing, so
// MissOutCashDoubler may call this after SaveResult has.
void RaiseStarRecord(int level, int stars) {
    const std::string key = PlayerPrefs::Key("Star", level);
    if (stars >= PlayerPrefs::GetInt(key)) PlayerPrefs::SetInt(key, stars);
}

engine::Animator& PanelAnimator(const engine::Ref<engine::GameObject>& panel) {
    return Required(panel->GetComponent<engine::Animator>(), "the completion panel's animator");
}

}  // namespace

// While either end panel is open the call is ignored, so a failed run cannot complete as well. The
// result is saved before the path splits, since both paths start the count-up, which reads it.
void GameManager::levelComplete() {
    if (IsOpen(LevelCompletepanel) || IsOpen(LevelFailedPanel)) return;
    if (PracticeTrack::on) {
        // The finish of a free ride pays and unlocks nothing: the ride starts over.
        ResetRunForNewAttempt();
        // Cleared before the reload, so PlaceBikeForRun takes the new scene for a fresh start and
        // leaves the bike where the scene put it.
        isRespawn = false;
        ReloadActiveScene();
        return;
    }
    Invoke("PlayS", 0.1f);
    skipcount = 0;
    isFail = 0;
    SaveResult();
    if (OpensThroughRateUs(Level_Selection::levelindex)) {
        rateUsComplete();
        return;
    }
    SilenceBikeEngine();
    LevelCompletepanel->SetActive(true);
    gamePlayeAudio->Stop();
    StartCoroutine(complete_panel_coins_scenerio());
    Invoke("Completedelay", 0.7f);
    Invoke("Cameraget", 0.1f);
}

// When levelComplete leads here the result is already saved, and the guard in SaveResult turns the
// call below into a no-op. An exception skips the remaining steps; what was done before it stays
// done.
void GameManager::rateUsComplete() {
    try {
        rateUsPanelShow->SetActive(false);
        Invoke("PlayS", 0.1f);
        skipcount = 0;
        isFail = 0;
        SilenceBikeEngine();
        LevelCompletepanel->SetActive(true);
        gamePlayeAudio->Stop();
        SaveResult();
        StartCoroutine(complete_panel_coins_scenerio());
        Invoke("Completedelay", 0.7f);
        Invoke("Cameraget", 0.1f);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("completion: ") + e.what());
    }
}

void GameManager::PlayS() { GoodJobSound->Play(); }

void GameManager::Cameraget() { cam->farClipPlane = 25.0f; }

void GameManager::Completedelay() {
    RandomGameIcon();
    HideBikeExhaust();
}

// Worked example for the four parts: level 3 with 2 back flips, 1 front flip and 3 stars pays 7200
// + 200 + 100 + 450 = 7950 coins.
int GameManager::LevelResult::LevelPay() const { return level * kCoinsPerLevelNumber; }
int GameManager::LevelResult::BackFlipPay() const { return backFlips * kCoinsPerFlip; }
int GameManager::LevelResult::FrontFlipPay() const { return frontFlips * kCoinsPerFlip; }
int GameManager::LevelResult::StarPay() const { return stars * kCoinsPerStar; }
int GameManager::LevelResult::Total() const { return LevelPay() + BackFlipPay() + FrontFlipPay() + StarPay(); }

// Decided at once and saved whole: a game killed during the count-up keeps the unlock, the star and
// the coins together, never one without the others.
void GameManager::SaveResult() {
    // A held result means the coins are already paid; returning here keeps a second call from
    // adding them again.
    if (result) return;
    const int level = Level_Selection::levelindex;
    // The table starts at level 1, so level 3 reads entry 2. at() throws for a level outside it,
    // including 0, whose index wraps to a huge value; that happens before anything is stored.
    const float threeStarTime = target_time_for_3_stars.at(static_cast<size_t>(level - 1));
    const StarRating rating = RateRun(currentTimer, threeStarTime, target_time_for_2_stars);
    result = LevelResult{level, back_flips, front_flips, rating.stars, rating.neededText};
    star = rating.stars;
    const PlayerPrefs::Batch together;
    RaiseUnlockStatus(level);
    RaiseStarRecord(level, star);
    AddToBalance("Coins", result->Total());
}

// Animates a reward that SaveResult has already added to the balance, and adds no coins itself. At
// each co_await control goes back to the engine, so the stages run one after another over many
// frames.
engine::Routine GameManager::complete_panel_coins_scenerio() {
    // Copied, so the figures hold across the waits. value() throws if no result was saved first.
    const LevelResult shown = result.value();
    starTextNeededText->text = shown.neededText;
    // This delay runs alongside the count-up: 0.4 seconds of waits come first, so the stars appear
    // about 2.1 seconds after the counting begins. A rating other than 3 or 2 gets the one-star
    // reveal.
    Invoke(shown.stars == 3   ? "Stars3AnimationAndTime"
           : shown.stars == 2 ? "Stars2AnimationAndTime"
                              : "Stars1Animation",
           2.5f);
    engine::Animator& panel = PanelAnimator(LevelCompletepanel);
    panel.SetEnabled(true);
    co_await engine::WaitForSeconds{0.2f};

    completeNumberText->text = std::to_string(shown.level);
    frontFlipText->text = std::to_string(shown.frontFlips);
    backFlipText->text = std::to_string(shown.backFlips);
    totalTimeText->text = MinutesSeconds(currentTimer);
    co_await engine::WaitForSeconds{0.2f};

    totalText->text = "0";
    CoinSound->Play();
    struct Stage {
        engine::Text& text;
        int target;
        const char* trigger;  // fired on every frame of the stage after its first
    };
    // The order matters: the loop starts the total from zero at entry 0 and fires "_1" after entry
    // 1.
    const Stage stages[] = {
        {*completeCoinsText, shown.LevelPay(), nullptr},
        {*backFlipCoinsText, shown.BackFlipPay(), nullptr},
        {*frontFlipCoinsText, shown.FrontFlipPay(), "_2"},
        {*totalTimeCoinsText, shown.StarPay(), "_3"},
    };
    int totalCoins = 0;
    for (size_t i = 0; i < std::size(stages); ++i) {
        const Stage& stage = stages[i];
        const bool first = i == 0;
        if (&stage.text == totalTimeCoinsText.get()) doubleCoinText.at(2)->text = std::to_string(shown.stars);
        // A stage with nothing to pay (no flips of that kind) ends at once.
        const float duration = stage.target > 0 ? kStageSeconds : 0.0f;
        // Continues from the number on the label: with 7200 shown, a back-flip stage worth 200
        // reads 7300 at its halfway point.
        const int shownBefore = first ? 0 : static_cast<int>(ParseShownNumber(totalText->text));
        // With a duration of zero the body never runs, so nothing is divided by zero, no trigger
        // fires and no frame is spent.
        for (float timer = 0.0f; timer < duration; timer += engine::Time::deltaTime()) {
            const int value = static_cast<int>(static_cast<float>(stage.target) * (timer / duration));
            stage.text.text = std::to_string(value);
            totalText->text = std::to_string(shownBefore + value);
            if (stage.trigger && timer > 0.0f) panel.SetTrigger(stage.trigger);
            co_await engine::NextFrame{};
        }
        stage.text.text = std::to_string(stage.target);
        totalCoins += stage.target;
        if (i == 1) MissOutCashDoubler();
    }
    // The last frame of a stage usually stops short of its target, and the next stage starts from
    // that label; the separately kept sum puts the exact total on screen.
    totalText->text = std::to_string(totalCoins);
    // Marks the end of the counting, not the payment: RunReached waits on it for "complete", while
    // the coins were stored before the panel opened.
    rewardPaid = true;
    CoinSound->Stop();
    co_await engine::WaitForSeconds{0.15f};

    Required(totalText->transform()->parent()->GetChild(0), "the total's highlight").gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{0.15f};

    doubleCoinText.at(0)->text = std::to_string(2 * totalCoins);
    doubleCoinText.at(1)->text = std::to_string(2 * totalCoins);
    try {
        Counter::_instance.get()->originalValue = ParseShownNumber(totalText->text);
    } catch (const std::logic_error&) {
        // No counter, or a total that is not a number (invalid_argument, out_of_range), leaves the
        // counter as it was.
    }
}

// Pays nothing. The count-up calls it after the back-flip stage, even when there were no flips,
// and CashDoublerPaanaal calls it first.
void GameManager::MissOutCashDoubler() {
    PanelAnimator(LevelCompletepanel).SetTrigger("_1");
    RaiseStarRecord(Level_Selection::levelindex, star);
}

// Pays the reward a second time, as SaveResult paid it once: with 7950 on the label, 7950 more
// goes to the balance and the label turns to 15900. The amount must be read before the label is
// rewritten.
void GameManager::CashDoublerPaanaal() {
    try {
        MissOutCashDoubler();
        const int reward = static_cast<int>(ParseShownNumber(totalText->text));
        AddToBalance("Coins", reward);
        totalText->text = std::to_string(2 * reward);
        cashDoubler->SetActive(false);
        claimedRewardText->SetActive(true);
        NoRewAvailbe();
        for (const auto& shown : cashDoublerEnablerObjects) shown->SetActive(true);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("double coins: ") + e.what());
    }
}

void GameManager::RewAvailbe() { rewAdAvailable->gameObject()->SetActive(true); }

void GameManager::NoRewAvailbe() { rewAdAvailable->gameObject()->SetActive(false); }

namespace {

// Which stars the reveal effects show, and which of the panel's star objects.
struct StarDisplay {
    // In the three calls below, revealed and blankRevealed add up to 3: 3 + 0, 2 + 1 and 1 + 2.
    int revealed;
    bool blankShown;
    int blankRevealed;
    std::vector<int> shown, hidden;  // entries of offStar
};

void ShowStars(GameManager& manager, const StarDisplay& display) {
    StarReveal& stars = *manager.starfx;
    stars.gameObject()->SetActive(true);
    stars.isEnd = false;
    stars.ea = display.revealed;
    StarReveal& blanks = *manager.blankStarFX;
    blanks.gameObject()->SetActive(display.blankShown);
    blanks.isEnd = false;
    blanks.ea = display.blankRevealed;
    for (int i : display.shown) manager.offStar.at(static_cast<size_t>(i))->SetActive(true);
    for (int i : display.hidden) manager.offStar.at(static_cast<size_t>(i))->SetActive(false);
}

}  // namespace

void GameManager::Stars3AnimationAndTime() { ShowStars(*this, {3, false, 0, {5}, {0, 1, 2}}); }

void GameManager::Stars2AnimationAndTime() { ShowStars(*this, {2, true, 1, {4, 2}, {0, 1}}); }

void GameManager::Stars1Animation() { ShowStars(*this, {1, true, 2, {3, 1, 2}, {0}}); }

}  // namespace game
