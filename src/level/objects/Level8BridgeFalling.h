#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A bridge part that gives way under the bike: it drops, and the bike drops
// through it, except on the level where the bike rides it down.
class Level8BridgeFalling final : public engine::Behaviour {
    ENGINE_COMPONENT(Level8BridgeFalling)
public:
    engine::Ref<engine::Rigidbody> rig;

protected:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
