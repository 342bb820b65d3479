/*
 * Registers a component whose Quit method asks the running application to end the program.
 */
#include "menus/QuitGame.h"

#include "engine/core/Application.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

ENGINE_REGISTER_COMPONENT(QuitGame, engine::Behaviour) { t.method("Quit", &QuitGame::Quit); }

void QuitGame::Quit() { engine::Application::current().Quit(); }

}  // namespace game
