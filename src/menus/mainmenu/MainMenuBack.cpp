// The panel menu's per-frame checks: the frame-rate label and the back key.
#include "common/GameObjectSwitch.h"
#include "engine/input/Input.h"
#include "menus/MainMenu.h"
#include "menus/controls/ControlsPanel.h"

namespace game {

void MainMenu::Update() {
    if (engine::Input::touchCount() >= 3 && fpsCounterText) fpsCounterText->SetActive(!fpsCounterText->activeSelf());
    if (engine::Input::GetBackKeyDown()) Back();
}

// The panel on top closes first.
void MainMenu::Back() {
    // An open controls panel uses up the key press, so nothing beneath it closes.
    if (ControlsPanel::CloseShown()) return;
    // One press closes one layer. The quit panel is tested before the main panel that opens it;
    // the other way round, a second press would show it again instead of closing it.
    if (IsShown(QuitPanel)) {
        SetShown(QuitPanel, false);
    } else if (IsShown(weeklyRewardPanel)) {
        CloseDailyReward();
    } else if (IsShown(SettingPanel)) {
        SetShown(SettingPanel, false);
    } else if (IsShown(mainmenuPanel)) {
        // With the free panel open, its notices close before the panel does, so one notice takes
        // two presses. The quit question comes only when the free panel is closed.
        if (!IsShown(freePanel))
            SetShown(QuitPanel, true);
        else if (IsShown(ClaimTwitterReward))
            SetShown(ClaimTwitterReward, false);
        else if (IsShown(noTwitterReward))
            SetShown(noTwitterReward, false);
        else
            SetShown(freePanel, false);
    } else if (IsShown(garragePanel)) {
        // Undoes GarageView.
        SetShown(mainCamera, false);
        SetShown(garragePanel, false);
        SetShown(shopenviornment, false);
        ShowMainView();
    } else if (!IsShown(LevelSelectionPanel) && IsShown(modeSelection)) {
        SetShown(modeSelection, false);
        SetShown(LevelSelectionPanel, false);
        SetShown(garragePanel, true);
        SetShown(mainCamera, true);
        SetShown(shopenviornment, true);
    } else if (IsShown(LevelSelectionPanel)) {
        // Steps back to the mode selection, whereas the "LevelSelectionBack" button goes straight
        // to the garage.
        SetShown(LevelSelectionPanel, false);
        SetShown(modeSelection, true);
        SetShown(garragePanel, false);
        SetShown(shopenviornment, false);
    }
}

}  // namespace game
