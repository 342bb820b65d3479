#include "riding/StableZones.h"

#include "engine/core/ReflectionBuilder.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StablePoint, PlayerZone) {}
ENGINE_REGISTER_COMPONENT(StabelePointts, PlayerZone) {}
ENGINE_REGISTER_COMPONENT(StableBikeLevel9, PlayerZone) {}
ENGINE_REGISTER_COMPONENT(StableBikeLevel9Disable, PlayerZone) {}

void StablePoint::Fire() { Motorcycle_Controller::instance.get()->stablePoint(); }

void StabelePointts::Fire() { GameManager::instance.get()->HideControls(); }

void StableBikeLevel9::Fire() { Motorcycle_Controller::instance.get()->is_OverrideControlsLevel9 = true; }

void StableBikeLevel9Disable::Fire() { Motorcycle_Controller::instance.get()->is_OverrideControlsLevel9 = false; }

}  // namespace game
