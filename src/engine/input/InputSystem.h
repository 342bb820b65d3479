#pragma once

#include <optional>

#include "engine/core/SettingsReader.h"
#include "engine/core/System.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputState.h"

namespace engine {

class Application;

// Turns the raw events of the window (and of a script being played) into the
// input state of each frame, before any component runs.
class InputSystem final : public System {
public:
    explicit InputSystem(TiltSource tilt = TiltSource::Auto) : state_(tilt) {}

    // The application's input system, added on first use; the setting
    // "tiltSource" ("auto", "keys", "wheel" or "device") picks the tilt.
    static InputSystem& Of(Application& app);

    void BeginFrame() override;
    InputState& state() { return state_; }

    // Plays the script from now on, in place of any other; its steps count in
    // the frame whose clock reaches them, ahead of the window's events.
    void Play(InputScript script) { player_.emplace(std::move(script)); }
    // True once every step was played, and when there is no script.
    bool scriptFinished() const { return !player_ || player_->finished(); }
    // How a script's `tap NAME` finds its object; the user interface sets it up.
    void SetTapTargetFinder(TapTargetFinder finder) { findTarget_ = std::move(finder); }

private:
    InputState state_;
    std::optional<InputScriptPlayer> player_;
    TapTargetFinder findTarget_;
};

// The settings' top-level "tiltSource": "auto" (the default), "keys", "wheel" or "device".
TiltSource TiltSourceFrom(const SettingsReader& settings);

}  // namespace engine
