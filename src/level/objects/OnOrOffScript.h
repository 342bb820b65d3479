#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The seesaw's last frame (an animation event): the seesaw makes way for the
// final obstacle, and the rest of the level runs under heavier gravity.
class OnOrOffScript final : public engine::Behaviour {
    ENGINE_COMPONENT(OnOrOffScript)
public:
    engine::Ref<engine::GameObject> seeSaw;
    engine::Ref<engine::GameObject> finalObs;

    void HideSeeSaw();
};

}  // namespace game
