#include "riding/SpeedZones.h"

#include "engine/core/ReflectionBuilder.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SpeedIncreasor, PlayerZone) {}
ENGINE_REGISTER_COMPONENT(SpeedDecreasor, PlayerZone) {}

void SpeedIncreasor::Fire() { Motorcycle_Controller::instance.get()->speed = 150.0f; }

void SpeedDecreasor::Fire() { Motorcycle_Controller::instance.get()->speed = 80.0f; }

}  // namespace game
