#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

class Application;
class InputState;

// Where a tap on a named UI object lands, in window pixels (origin top left). Throws
// InputScriptError saying whether the object is missing, hidden or not on screen.
using TapTargetFinder = std::function<Vector2(const std::string& nameOrPath)>;

// Plays a script back against the clock: each step happens in the first frame
// whose time since start-up has reached the step's time; a drag moves its finger
// in every frame until it ends.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Applies the steps due at `now`; focus and pause steps go to the application. A tap on an
    // object that cannot be tapped throws InputScriptError naming the line.
    void Feed(double now, InputState& state, Application& app, const TapTargetFinder& findTarget);
    bool finished() const { return next_ >= script_.steps.size() && drags_.empty(); }

private:
    void MoveDrags(double now, InputState& state);

    InputScript script_;
    size_t next_ = 0;
    std::vector<InputScriptStep> drags_;  // started, not yet lifted
};

}  // namespace engine
