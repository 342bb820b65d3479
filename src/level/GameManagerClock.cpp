// The level clock, the HUD texts refreshed every frame and the back key.
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "level/GameObjectSwitch.h"
#include "menus/Level_Selection.h"
#include "riding/Required.h"

namespace game {

std::string GameManager::ClockText(float seconds) {
    // The seconds are rounded, so the last half second of a minute reads 60.
    const int minutes = static_cast<int>(seconds) / 60;
    const int rest = static_cast<int>(std::round(std::fmod(seconds, 60.0f)));
    return fmt::format("{:02d} : {:02d}", minutes, rest);
}

void GameManager::Update() {
    if (!isCompleted) {
        currentTimer += engine::Time::deltaTime();
        if (currentTimeText) currentTimeText->text = ClockText(currentTimer);
    }
    if (Level_Selection::levelindex == 3 && IsShown(backFlip)) isLeftdefine(false);
    if (engine::Input::GetKeyDown("Escape")) BackKey();
    if (TotalCoinsText) TotalCoinsText->text = std::to_string(engine::PlayerPrefs::GetInt("Coins"));
}

void GameManager::BackKey() {
    if (IsShown(LevelPausePanel))
        Resume();
    else if (!IsShown(LevelFailedPanel) && !IsShown(LevelCompletepanel) && !IsShown(rateUsPanelShow))
        Pause();
    if (IsShown(rateUsPanelShow)) {
        rateUsPanelShow->SetActive(false);
        RateUsLaterFunction();
    }
    if (isFailRewarded) {
        const engine::Transform& panel = *LevelFailedPanel->transform();
        Required(panel.GetChild(2), "the fail panel's third child").gameObject()->SetActive(false);
        Required(panel.GetChild(1), "the fail panel's second child").gameObject()->SetActive(true);
        Required(panel.GetChild(5), "the fail panel's sixth child").gameObject()->SetActive(false);
    }
}


}  // namespace game
