#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace game {

// Level 2: once the race lesson's overlay has shown itself (an animation event), letting go of
// the throttle freezes the ride again until it is held.
class hideGameObject final : public engine::Behaviour {
    ENGINE_COMPONENT(hideGameObject)
public:
    static engine::Static<bool> isTutorialTrigger;  // the race lesson holds the throttle

    void setTrueeee();
    void EnableTutorialButtons();  // also shows the lesson's hints

protected:
    void Start() override;
};

}  // namespace game
