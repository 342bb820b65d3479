#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The desktop's keyboard and gamepad on the HUD, through the player's bindings: throttle, brake,
// lean back, lean forward, jump and pause each hold their button. A bound key is a finger on its
// button: it acts only while that button is shown, takes presses and is not under a panel, exactly
// as a touch would.
class KeyboardControls final : public engine::Behaviour {
    ENGINE_COMPONENT(KeyboardControls)
protected:
    // A key still held from before (across a respawn) is no new press.
    void Start() override;
    void Update() override;

private:
    static constexpr size_t kActions = 6;
    bool held_[kActions] = {};  // what each action's keys did when last read

    // What held_ was last read from: while none of it changes, neither does any action.
    struct Reading {
        uint64_t keys;
        int bindings;
        bool capturing;
        bool operator==(const Reading&) const = default;
    };
    std::optional<Reading> read_;
};

}  // namespace game
