#include "menus/MainMenu.h"

#include "ads/MediationHandler.h"

namespace game {

engine::Static<bool> MainMenu::musiconoff{true};
engine::Static<bool> MainMenu::soundonoff{true};
engine::Static<bool> MainMenu::isLaunch{true};
engine::Static<bool> MainMenu::animationend{false};
engine::Static<int> MainMenu::CurrentLevel{0};
engine::Static<int> MainMenu::CurrentBike{0};
engine::Static<int> MainMenu::bikeindex{0};

ENGINE_REGISTER_COMPONENT(MainMenu, engine::Behaviour) {}

engine::Static<float> MainMenuManager::music{1.0f};
engine::Static<float> MainMenuManager::sound{1.0f};

ENGINE_REGISTER_COMPONENT(MainMenuManager, engine::Behaviour) {}

void MainMenuManager::Awake() { mediationHandler = MediationHandler::Find(); }

void MainMenuManager::OnEnable() {
    if (mediationHandler) mediationHandler->LoadInterstitial();
}

}  // namespace game
