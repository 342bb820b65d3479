/*
 * Picks and records the level to play, and closes the app. LevelFallback goes through StartLevel
 * as well, so both level variables change together.
 */
#include "menus/mainmenu/PlayStart.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

// A count of 3 gives level 4, while 0 and 5 both give level 1.
int QuickPlayLevel(int unlockstatus) { return unlockstatus >= 1 && unlockstatus <= 4 ? unlockstatus + 1 : 1; }

void StartLevel(int level) {
    Level_Selection::levelindex = level;
    MainMenu::CurrentLevel = level;
}

void QuitGame() {
    try {
        engine::Application::current().Quit();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("quit: ") + e.what());
    }
}

ENGINE_REGISTER_COMPONENT(LevelFallback, engine::Behaviour) {}

void LevelFallback::Awake() {
    const GameManager* run = engine::FindObjectOfType<GameManager>();
    // Without a GameManager there is no level count to check against, so the choice stands.
    if (!run) return;
    const int level = Level_Selection::levelindex;
    if (level < 1 || level > run->LevelCount()) StartLevel(1);
}

}  // namespace game
