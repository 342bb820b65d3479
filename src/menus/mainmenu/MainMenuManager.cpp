/*
 * Drives a menu with a quick-play button and two volume sliders. Play waits briefly, then GoToPlay
 * works out the level from the stored unlock status, starts it and loads the quick-play scene. The
 * slider handlers copy a slider's value into a static volume and from there to the audio source.
 * Enabling the menu asks the ad handler, if there is one, to load an interstitial.
 */
#include "ads/MediationHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"
#include "menus/mainmenu/PlayStart.h"

namespace game {

// Static, so both volumes outlive the component; they start at 0.6.
engine::Static<float> MainMenuManager::music{0.6f};
engine::Static<float> MainMenuManager::sound{0.6f};

ENGINE_REGISTER_COMPONENT(MainMenuManager, engine::Behaviour) {
    t.field("mainmenumusic", &MainMenuManager::mainmenumusic);
    t.field("buttonsound", &MainMenuManager::buttonsound);
    t.field("musicSlider", &MainMenuManager::musicSlider);
    t.field("soundSlider", &MainMenuManager::soundSlider);
    t.method("Play", &MainMenuManager::Play);
    t.method("GoToPlay", &MainMenuManager::GoToPlay);
    t.method("Quit", &MainMenuManager::Quit);
    t.method("SoundManager", &MainMenuManager::SoundManager);
    t.method("musicManager", &MainMenuManager::musicManager);
}

// Has to come before OnEnable, which uses the handler.
void MainMenuManager::Awake() { mediationHandler = MediationHandler::Find(); }

void MainMenuManager::OnEnable() {
    if (mediationHandler) mediationHandler->LoadInterstitial();
}

void MainMenuManager::Play() { Invoke("GoToPlay", 0.3f); }

void MainMenuManager::GoToPlay() {
    const int level = QuickPlayLevel(engine::PlayerPrefs::GetInt("unlockstatus"));
    if (level == 1) engine::PlayerPrefs::SetInt("Selected_Level", 1);
    StartLevel(level);
    engine::SceneManager::LoadScene(kQuickPlayScene);
}

void MainMenuManager::Quit() { QuitGame(); }

void MainMenuManager::SoundManager() {
    // Without a slider the stored volume is still applied to the source.
    if (soundSlider) sound = soundSlider->value;
    if (buttonsound) buttonsound->volume = sound;
}

// The argument is ignored; the value is read from the slider itself.
void MainMenuManager::musicManager(float) {
    if (musicSlider) music = musicSlider->value;
    if (mainmenumusic) mainmenumusic->volume = music;
}

}  // namespace game
