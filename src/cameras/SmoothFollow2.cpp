#include "cameras/SmoothFollow2.h"

#include "cameras/FollowBehind.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SmoothFollow2, engine::Behaviour) { RegisterFollowFields(t); }

ENGINE_REGISTER_COMPONENT(SmoothFollowNew, SmoothFollow2) { t.field("changeOffset", &SmoothFollowNew::changeOffset); }

void SmoothFollow2::LateUpdate() { Follow(); }

void SmoothFollow2::Follow() {
    if (!target) return;
    FollowBehind(*transform(), *target, {distance, height, heightDamping, rotationDamping}, engine::Time::deltaTime());
}

void SmoothFollowNew::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (changeOffset && distance < 10.0f) distance += dt;
    if (!changeOffset && distance > 7.0f) distance -= dt;
    Follow();
}

}  // namespace game
