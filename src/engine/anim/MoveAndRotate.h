#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Vector3.h"

namespace engine {

// Moves its object and turns it at fixed rates while enabled: a prop that
// drifts and spins, or a camera that glides along a set path.
class MoveAndRotate final : public Behaviour {
    ENGINE_COMPONENT(MoveAndRotate)
public:
    Vector3 moveUnitsPerSecond;
    bool moveInWorldSpace = true;
    Vector3 rotateDegreesPerSecond;  // Euler degrees
    bool rotateInWorldSpace = false;
    bool ignoreTimeScale = false;  // runs on real time, also while the game is paused

protected:
    void Update() override;
};

}  // namespace engine
