#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Vector3.h"

namespace engine {

// Moves its object by `velocity` units per second of game time while enabled.
class ConstantVelocityMover final : public Behaviour {
    ENGINE_COMPONENT(ConstantVelocityMover)
public:
    Vector3 velocity;
    bool worldSpace = true;  // false: along the object's own axes

protected:
    void Update() override;
};

}  // namespace engine
