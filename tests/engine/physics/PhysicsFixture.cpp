#include "PhysicsFixture.h"

#include "engine/core/ReflectionBuilder.h"

namespace physics_test {

ENGINE_REGISTER_COMPONENT(ContactLog, engine::Behaviour) {}

}  // namespace physics_test
