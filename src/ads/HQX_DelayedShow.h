#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

class HQX_AdIcon_Shower;

// Brings a closed icon widget back: an inactive widget runs nothing itself, so this short-lived
// object at the scene's root waits for it (on the real clock, as a pause panel stops game time),
// then removes itself. It goes with its scene.
class HQX_DelayedShow : public engine::Behaviour {
    ENGINE_COMPONENT(HQX_DelayedShow)
public:
    static void After(float seconds, HQX_AdIcon_Shower& widget);

    engine::Ref<HQX_AdIcon_Shower> widget;
    float seconds = 0.0f;

protected:
    void Start() override;

private:
    engine::Routine WaitThenShow();
};

}  // namespace game
