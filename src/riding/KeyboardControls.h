#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

// The desktop's keyboard (and a gamepad, which arrives as the same keys) on
// the HUD: the arrows hold the throttle (Up), brake (Down), lean back (Left)
// and lean forward (Right) buttons, Space the jump button and P the pause
// button. A key is a finger on its button: it acts only while that button is
// shown, takes presses and is not under a panel, exactly as a touch would.
class KeyboardControls final : public engine::Behaviour {
    ENGINE_COMPONENT(KeyboardControls)
protected:
    void Update() override;
};

}  // namespace game
