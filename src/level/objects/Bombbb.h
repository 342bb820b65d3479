#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A bomb that blasts the moment a wheel touches it; the bomb vanishes 0.25 s
// later. Both wheels pass over it, yet it blasts once.
class Bombbb final : public engine::Behaviour {
    ENGINE_COMPONENT(Bombbb)
public:
    engine::Ref<engine::GameObject> tnt;
    engine::Ref<engine::GameObject> explosion;

    void Nesw();

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool exploded_ = false;
};

}  // namespace game
