#include "riding/GravityZones.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GravityDesabler, PlayerZone) {}
ENGINE_REGISTER_COMPONENT(GravityEnabler, PlayerZone) {}

void GravityDesabler::Fire() { engine::Physics::SetGravity({0.0f, -10.0f, 0.0f}); }

void GravityEnabler::Fire() { engine::Physics::SetGravity({0.0f, -20.0f, 0.0f}); }

}  // namespace game
