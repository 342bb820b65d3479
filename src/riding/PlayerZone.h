#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A level zone that changes the bike once each time its body (the collider
// tagged "Player") enters; wheels and the rider pass through untouched.
class PlayerZone : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerZone)
protected:
    virtual void Fire() = 0;
    void OnTriggerEnter(engine::Collider& other) final;
};

}  // namespace game
