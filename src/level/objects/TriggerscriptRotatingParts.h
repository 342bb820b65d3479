#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A rider zone before a rotating slab (it starts turning) or a rotating cube
// (its stand-in vanishes); the zone's own name says which.
class Triggerscript final : public engine::Behaviour {
    ENGINE_COMPONENT(Triggerscript)
public:
    engine::Ref<engine::GameObject> animatedObject;
    engine::Ref<engine::GameObject> false_gameObject;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
