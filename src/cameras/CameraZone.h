#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

namespace game {

class SmoothFollow;

// A trigger volume along the course that changes the camera's framing when the
// bike (a collider tagged "Player") rides into it. Leaving it changes nothing.
// Routines a zone starts run on the zone, so they stop when it goes inactive.
class CameraZone : public engine::Behaviour {
protected:
    void OnTriggerEnter(engine::Collider& other) final;
    virtual void OnBikeEnter() = 0;

    // The active follow camera; a zone without one fails with a log line.
    static SmoothFollow& Rig();
};

}  // namespace game
