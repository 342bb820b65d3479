#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A loose part that the bike or a tyre knocks off: it stops blocking, its
// animation starts and it falls.
class AddRigidBodyAfterCollision final : public engine::Behaviour {
    ENGINE_COMPONENT(AddRigidBodyAfterCollision)
protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
