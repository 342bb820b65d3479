#include "engine/anim/MoveAndRotate.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MoveAndRotate, Behaviour) {
    t.field("moveUnitsPerSecond", &MoveAndRotate::moveUnitsPerSecond);
    t.field("moveInWorldSpace", &MoveAndRotate::moveInWorldSpace);
    t.field("rotateDegreesPerSecond", &MoveAndRotate::rotateDegreesPerSecond);
    t.field("rotateInWorldSpace", &MoveAndRotate::rotateInWorldSpace);
    t.field("ignoreTimeScale", &MoveAndRotate::ignoreTimeScale);
}

void MoveAndRotate::Update() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    transform()->Translate(moveUnitsPerSecond * dt, moveInWorldSpace);
    transform()->Rotate(rotateDegreesPerSecond * dt, rotateInWorldSpace);
}

}  // namespace engine
