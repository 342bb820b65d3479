#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A bomb the rider sets off by passing: it vanishes in its blast, and
// `objectToDes` (what the blast tears away) goes a moment later.
class EnabelTNT final : public engine::Behaviour {
    ENGINE_COMPONENT(EnabelTNT)
public:
    engine::Ref<engine::GameObject> objectToDes;
    engine::Ref<engine::GameObject> tnt;
    engine::Ref<engine::GameObject> explosion;

    void HideFuntion();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
