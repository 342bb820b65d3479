#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Water the rider falls into: one splash where the rider went in.
class waterTrigger final : public engine::Behaviour {
    ENGINE_COMPONENT(waterTrigger)
public:
    engine::Ref<engine::GameObject> splash;  // the splash made here, if any

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
