#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// The centre of the shown UI object of that name or path ("Panels/Pause/Resume"), in window pixels
// with the origin top left, as an input script taps it. Throws InputScriptError saying whether no
// object has that name, it is hidden, or it has no rectangle on screen.
Vector2 TapPointOf(const std::string& nameOrPath);

}  // namespace engine
