#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A spinning obstacle, switched on by a zone. It spins about +z (`isBack`),
// -x (`isRight`) or -z, and rests while the fail or complete panel shows.
class torque final : public engine::Behaviour {
    ENGINE_COMPONENT(torque)
public:
    engine::Ref<engine::Rigidbody> rigid;  // its own body, taken at start
    float speed = 0.0f;
    bool isRight = false;
    bool isBack = false;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
