#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Text;
}

namespace game {

// The revive offer's countdown: five seconds, then the plain failure panel.
class Revival_Handler final : public engine::Behaviour {
    ENGINE_COMPONENT(Revival_Handler)
public:
    float timeLeft = 5.0f;  // not reset when the offer shows again
    engine::Ref<engine::Text> startText;
    engine::Ref<engine::GameObject> RevivePanal;
    engine::Ref<engine::GameObject> FailPanal;

protected:
    void Update() override;
};

// Runs an action when a state of the animator beside it ends. Value 5: the
// failure panel's revive offer has played out and is declined.
class animBehaviour final : public engine::Behaviour {
    ENGINE_COMPONENT(animBehaviour)
public:
    int currentAnimation = 0;
    std::string state;  // the state whose end counts; "" for any

protected:
    void Start() override;

private:
    void StateEnded();
};

}  // namespace game
