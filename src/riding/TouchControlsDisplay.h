#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class GameObject;
}

namespace game {

// Draws the HUD's throttle, brake, lean and jump buttons only where a finger plays (a touch
// screen, or a touch as the last press). Hidden ones are still shown, hidden and locked by the
// level as before, so the keys act through them exactly as they would with the buttons in view.
class TouchControlsDisplay final : public engine::Behaviour {
    ENGINE_COMPONENT(TouchControlsDisplay)
protected:
    void LateUpdate() override;

private:
    // What the graphics were last set for: while the controls, their subtrees and the choice stay
    // the same, every graphic under them already shows it.
    struct Shown {
        bool drawn;
        uint64_t hierarchy;
        std::array<engine::GameObject*, 5> controls;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};

}  // namespace game
