#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

// The helicopter scene's bike stand-ins, one per bike model. Showing the ones
// of the menu's chosen bikes waits for the main menu to keep that choice.
class Level31StableBikeInHeli final : public engine::Behaviour {
    ENGINE_COMPONENT(Level31StableBikeInHeli)
public:
    std::vector<engine::Ref<engine::GameObject>> objectToOn;
};

}  // namespace game
