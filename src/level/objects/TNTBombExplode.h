#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A bomb that a wheel sets off: 1.2 s after the wheel arrives, or 0.2 s after
// it leaves, whichever comes first. The blast shows the deadly volume and
// removes the bomb; a bomb blasts once.
class TNTBombExplode final : public engine::Behaviour {
    ENGINE_COMPONENT(TNTBombExplode)
public:
    engine::Ref<engine::GameObject> tnt;  // the bomb itself: this object
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::GameObject> deathCollider;  // a volume that crashes the rider

    void TNTExploder();

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool exploded_ = false;
};

}  // namespace game
