#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The helicopter scene's bike stand-ins, one per bike model: it shows the
// ones of the bikes chosen in the menu's garage.
class Level31StableBikeInHeli final : public engine::Behaviour {
    ENGINE_COMPONENT(Level31StableBikeInHeli)
public:
    std::vector<engine::Ref<engine::GameObject>> objectToOn;

protected:
    void Start() override;
};

}  // namespace game
