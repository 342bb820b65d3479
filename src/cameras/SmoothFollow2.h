#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A follow camera that trails its target once a frame, after the frame's updates.
class SmoothFollow2 : public engine::Behaviour {
    ENGINE_COMPONENT(SmoothFollow2)
public:
    engine::Ref<engine::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

protected:
    void LateUpdate() override;
    void Follow();
};

// SmoothFollow2 whose distance drifts: out to 10 while changeOffset is set,
// in to 7 while it is clear, one unit per second.
class SmoothFollowNew final : public SmoothFollow2 {
    ENGINE_COMPONENT(SmoothFollowNew)
public:
    bool changeOffset = false;

protected:
    void LateUpdate() override;
};

}  // namespace game
