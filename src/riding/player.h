#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The rider's solid body: any collision with something that is not part of the
// bike (nor a rolling drum) ends the run. Breakable crates it hits fly off.
class player final : public engine::Behaviour {
    ENGINE_COMPONENT(player)
public:
    void Fail();

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
