#pragma once

namespace engine {
class Behaviour;
}

namespace game {

class MainMenu;

// The panel menu's start of the chosen level (Level_Selection::levelindex): the loading panel
// replaces the level panel, the run is rated from three stars, and `owner`'s "Load" runs two
// seconds later. Nothing starts without the menu.
void BeginPanelLevelStart(engine::Behaviour& owner);

// Stops the menu music and loads the scene after the menu's in the build.
void LoadSceneAfterMenu();

// The menu's level table holds that level (1-based).
bool MenuHoldsLevel(const MainMenu& menu, int level);

}  // namespace game
