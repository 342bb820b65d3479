// Pause and resume, and what losing and regaining the app's focus does to them.
#include "analytics/FunnelEvents.h"
#include "common/GameObjectSwitch.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"
#include "menus/settings/SettingManagment.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

namespace {

engine::AudioSource* bikeEngineAudio() {
    Motorcycle_Controller* bike = Motorcycle_Controller::instance.get().get();
    return bike ? bike->audioSource.get() : nullptr;
}

}  // namespace

void GameManager::Pause() {
    // A waiting lesson is already still; a pause would hand "Resume" a way around its one control.
    if (LessonWaits()) return;
    if (gamePlayeAudio) gamePlayeAudio->Stop();
    engine::AudioListener::pause = true;
    RandomGameIcon();
    SetShown(HUDPanel, false);
    isThrottleforward = isBrakebackward = isleftside = isRightside = false;
    SetShown(LevelPausePanel, true);
    if (auto* engineAudio = bikeEngineAudio()) engineAudio->Stop();
    // The pause panel gets a frame to show before the game stands still.
    Invoke("gameHault", 0.1f);
    RandomGameIcon();
    FunnelEvents::Paused(Level_Selection::levelindex, cp);
}

void GameManager::gameHault() { engine::Time::SetTimeScale(0.0f); }

void GameManager::Resume() {
    if (!LessonWaits()) engine::Time::SetTimeScale(1.0f);
    LoadInterstitialIfAny();
    if (MainMenu::musiconoff) {
        if (gamePlayeAudio) gamePlayeAudio->Play();
        if (auto* engineAudio = bikeEngineAudio()) engineAudio->Play();
    }
    ApplySoundSwitch();
    if (!Motorcycle_Controller::crash) SetShown(HUDPanel, true);
    SetShown(LevelPausePanel, false);
    if (buttonsound) buttonsound->Play();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        isFirstTime = false;
        engine::AudioListener::pause = true;
        StartShareTimer();
        engine::Time::SetTimeScale(0.0f);  // the run stands still while the player is away
        return;
    }
    if (isFirstTime || IsShown(LevelPausePanel) || LessonWaits()) return;
    engine::Time::SetTimeScale(1.0f);
    Invoke("ReturnedFromFocused", 0.5f);
}

void GameManager::ReturnedFromFocused() {
    if (!MainMenu::musiconoff && gamePlayeAudio) gamePlayeAudio->Stop();
    ApplySoundSwitch();
    const bool panelOpen = IsShown(LevelPausePanel) || IsShown(LevelFailedPanel) || IsShown(LevelCompletepanel);
    const bool offerShown =
        IsShown(revivePanal) || (LevelFailedPanel && LevelFailedPanel->transform()->childCount() > 5 &&
                                 LevelFailedPanel->transform()->GetChild(5)->gameObject()->activeSelf());
    if (panelOpen && !offerShown) engine::AudioListener::pause = true;
    FinishShareTimer();
}

// A share sent from the settings times the player's absence.
void GameManager::StartShareTimer() {
    if (SettingManagment* settingsPanel = SettingManagment::ins.get().get()) settingsPanel->InitilizeTwitterTimer();
}

void GameManager::FinishShareTimer() {
    if (SettingManagment* settingsPanel = SettingManagment::ins.get().get()) settingsPanel->FinalTwitterTimer();
}

}  // namespace game
