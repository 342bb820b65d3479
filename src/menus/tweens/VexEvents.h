#pragma once

#include <string>

#include "engine/core/Statics.h"
#include "menus/Listeners.h"

namespace game {

// Starts tweens and tween groups by name; the sender's text names them.
struct VexEvents {
    static engine::Static<Listeners<std::string>> VexTweenCall;
    static engine::Static<Listeners<std::string>> PlayMenuTween;
};

}  // namespace game
