/*
 * Holds the steps for starting a level from the panel menu: a range check, the switch to the
 * loading panel, and the scene load that follows a delay.
 */
#include "menus/levelselect/PanelLevelStart.h"

#include "common/GameObjectSwitch.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"

namespace game {

namespace {
constexpr float kLoadDelay = 2.0f;
}

bool MenuHoldsLevel(const MainMenu& menu, int level) {
    // With three entries in Coins, levels 1 to 3 pass, so level - 1 is then a valid index.
    return level >= 1 && level <= static_cast<int>(menu.Coins.size());
}

void BeginPanelLevelStart(engine::Behaviour& owner) {
    MainMenu* menu = MainMenu::Instance.get().get();
    if (!menu) return;
    SetShown(menu->LoadingPanel, true);
    SetShown(menu->LevelSelectionPanel, false);
    // Found by name: the owner has to register a method called "Load".
    owner.Invoke("Load", kLoadDelay);
    GameManager::star = 3;
    if (menu->buttonsounds) menu->buttonsounds->Play();
}

void LoadSceneAfterMenu() {
    if (MainMenu* menu = MainMenu::Instance.get().get(); menu && menu->mainmenumusic) menu->mainmenumusic->Stop();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex() + 1);
}

}  // namespace game
