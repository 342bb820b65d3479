/*
 * Passes the event named "credits" to the running GameManager as a press of "Home" and ignores
 * other names.
 */
#include "level/EventManager.h"

#include "engine/core/ReflectionBuilder.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EventManager, engine::Behaviour) { t.method("_event", &EventManager::_event); }

void EventManager::_event(const std::string& name) {
    if (name == "credits") GameManager::instance.get()->Buttonsargs("Home");
}

}  // namespace game
