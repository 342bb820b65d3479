#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

class SmoothFollow;

// Wires the follow camera on its object to the bike the run uses. A scene holds
// every bike model and switches one on, so a prefab rig cannot name its target;
// this one gives the camera the active bike's body while it has no target.
class FollowActiveBike final : public engine::Behaviour {
    ENGINE_COMPONENT(FollowActiveBike)
protected:
    void FixedUpdate() override;
};

}  // namespace game
