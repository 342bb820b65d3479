#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Shows the child of its object that describes the garage's shown bike (child n for bike n).
class ShownBikeDetails final : public engine::Behaviour {
    ENGINE_COMPONENT(ShownBikeDetails)
protected:
    void LateUpdate() override;
};

}  // namespace game
