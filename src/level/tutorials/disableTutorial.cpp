#include "level/tutorials/disableTutorial.h"

#include "engine/core/ReflectionBuilder.h"
#include "level/GameManager.h"

namespace game {

engine::Static<bool> disableTutorial::is3rdLevelTut{false};

ENGINE_REGISTER_COMPONENT(disableTutorial, RiderZone) {}

void disableTutorial::Start() { is3rdLevelTut = false; }

void disableTutorial::Fire() {
    is3rdLevelTut = true;
    GameManager::instance.get()->DisableTutoraialObjects();
    HideSelf();
}

}  // namespace game
