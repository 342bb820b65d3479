/*
 * Starts a level from the panel menu. levNumberrr hands the number to StartLevel first and then
 * begins the panel's level start, passing this component along; Load goes to LoadSceneAfterMenu.
 */
#include "menus/levelselect/LevelSelection.h"

#include "menus/levelselect/PanelLevelStart.h"
#include "menus/mainmenu/PlayStart.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelSelection, engine::Behaviour) {
    t.method("levNumberrr", &LevelSelection::levNumberrr);
    t.method("NewLevelSeecltion", &LevelSelection::NewLevelSeecltion);
    t.method("Load", &LevelSelection::Load);
}

void LevelSelection::levNumberrr(int lvNum) {
    StartLevel(lvNum);
    NewLevelSeecltion();
}

void LevelSelection::NewLevelSeecltion() { BeginPanelLevelStart(*this); }

void LevelSelection::Load() { LoadSceneAfterMenu(); }

}  // namespace game
