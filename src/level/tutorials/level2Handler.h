#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Vector3.h"

namespace engine {
class AnimatorController;
}

namespace game {

// The level-2 intro: the start camera and the bike are driven in by their movers, not by the player.
class level2Handler final : public engine::Behaviour {
    ENGINE_COMPONENT(level2Handler)
public:
    engine::Ref<engine::GameObject> cameraStart;
    engine::Ref<engine::GameObject> bike;  // the bike being ridden, found when the intro starts
    std::shared_ptr<const engine::AnimatorController> replaceAnimator;
    // What the movers of the start camera and the bike are given: the bike is one of four, known
    // only once the run has started, so its mover cannot be set up with the level.
    engine::Vector3 introVelocity;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool starting_ = false;  // the bike is only there once the run has started
};

}  // namespace game
