// The level clock, the HUD texts refreshed every frame and the back key.
#include "common/GameObjectSwitch.h"
#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "level/StarRating.h"
#include "menus/controls/ControlsPanel.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

namespace {

// As a touch would find it: shown, unlocked and not under a panel.
bool TakesPresses(const engine::Ref<engine::GameObject>& button) {
    // A null button yields a null control, so the test below stops at its first term before it can
    // dereference the button.
    const auto* control = button ? button->GetComponent<engine::Button>() : nullptr;
    return control && control->interactable && engine::EventSystem::Of(engine::Application::current()).Reaches(*button);
}

}  // namespace

std::string GameManager::ClockText(float seconds) { return MinutesSeconds(seconds, " : "); }

void GameManager::Update() {
    // The clock stands while isCompleted is set; the first throttle press in isThrottledefine
    // clears it.
    if (!isCompleted) {
        currentTimer += engine::Time::deltaTime();
        if (currentTimeText) currentTimeText->text = ClockText(currentTimer);
    }
    // Once the back-flip popup shows, this call moves the in-air lesson on to leaning forward
    // without waiting for a button release. The first call clears isInAir, so repeats in later
    // frames only reset isleftside.
    if (rules::HasInAirLesson(Level_Selection::levelindex) && IsShown(backFlip)) isLeftdefine(false);
    if (engine::Input::GetBackKeyDown()) BackKey();
    if (TotalCoinsText) TotalCoinsText->text = std::to_string(engine::PlayerPrefs::GetInt("Coins"));
}

void GameManager::BackKey() {
    if (ControlsPanel::CloseShown()) return;  // back to the pause panel it opened from
    // Lessons lock the pause button, and TakesPresses then keeps the back key from pausing as
    // well.
    if (IsShown(LevelPausePanel))
        Resume();
    else if (!IsShown(LevelFailedPanel) && !IsShown(LevelCompletepanel) && !IsShown(rateUsPanelShow) &&
             TakesPresses(pauseButton))
        Pause();
    // Back counts as "later" here: RateUsLaterFunction stores 0 and queues rateUsComplete.
    if (IsShown(rateUsPanelShow)) {
        rateUsPanelShow->SetActive(false);
        RateUsLaterFunction();
    }
    // Puts the fail panel back as CancelRewardedAdsss does: children 2 and 5 off, child 1 on,
    // counted from zero.
    if (isFailRewarded) {
        const engine::Transform& panel = *LevelFailedPanel->transform();
        Required(panel.GetChild(2), "the fail panel's third child").gameObject()->SetActive(false);
        Required(panel.GetChild(1), "the fail panel's second child").gameObject()->SetActive(true);
        Required(panel.GetChild(5), "the fail panel's sixth child").gameObject()->SetActive(false);
    }
}

}  // namespace game
