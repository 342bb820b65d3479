#include "engine/anim/ConstantVelocityMover.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ConstantVelocityMover, Behaviour) {
    t.field("velocity", &ConstantVelocityMover::velocity);
    t.field("worldSpace", &ConstantVelocityMover::worldSpace);
}

void ConstantVelocityMover::Update() { transform()->Translate(velocity * Time::deltaTime(), worldSpace); }

}  // namespace engine
