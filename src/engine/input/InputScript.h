#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// One timed line of an input script.
struct InputScriptStep {
    enum class Action {
        KeyDown,
        KeyUp,
        KeyPress,
        PointerDown,
        PointerUp,
        Tap,
        TapObject,
        Drag,
        FocusLost,
        FocusGained,
        Pause,
        Resume
    };
    double time = 0.0;  // seconds since start-up
    int line = 0;
    Action action = Action::KeyPress;
    std::string key;        // SDL's key name
    int pointer = 0;        // touch id of the pointer actions
    Vector2 point;          // in the 1280x720 reference screen, origin top left
    Vector2 end;            // where a drag ends
    double duration = 0.0;  // of a drag, seconds
    std::string target;     // the UI object a TapObject taps, by name or path
};

// A whole script, checked: times never go backwards, every release matches a press.
struct InputScript {
    std::vector<InputScriptStep> steps;
};

struct InputScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Lines are `SECONDS VERB ARGS`; '#' starts a comment. Verbs:
//   throttle|brake|left|right down|up      the bike's arrow keys (Up, Down, Left, Right)
//   key NAME [down|up]                     any key by SDL name; without down/up a press and release
//   tap X Y | press X Y | release X Y      a touch at a point of the 1280x720 reference screen
//   tap NAME                               a touch at the centre of the shown UI object of that name or
//                                          path ("Panels/Pause/Resume"); missing or hidden stops the run
//   drag X1 Y1 X2 Y2 SECONDS               a finger pressed at X1 Y1, moved evenly, lifted at X2 Y2
//   focus lost|gained | pause | resume     what the window would tell the game
// The first bad line fails the whole script: "line N: problem".
InputScript ParseInputScript(std::string_view text);
// The same for a file; messages start with the file's name.
InputScript LoadInputScript(const std::filesystem::path& file);

}  // namespace engine
