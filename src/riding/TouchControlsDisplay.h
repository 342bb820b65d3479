#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Draws the HUD's throttle, brake, lean and jump buttons only where a finger plays (a touch
// screen, or a touch as the last press). Hidden ones are still shown, hidden and locked by the
// level as before, so the keys act through them exactly as they would with the buttons in view.
class TouchControlsDisplay final : public engine::Behaviour {
    ENGINE_COMPONENT(TouchControlsDisplay)
protected:
    void LateUpdate() override;
};

}  // namespace game
