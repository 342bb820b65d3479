#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Animator;
}

namespace game {

// An animation that waits for a tyre to reach the object.
class Bikeeeee final : public engine::Behaviour {
    ENGINE_COMPONENT(Bikeeeee)
public:
    engine::Ref<engine::Animator> anim;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void TyreArrived(const engine::GameObject& other);
};

}  // namespace game
