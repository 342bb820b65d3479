#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace game {

// Scene lookups that the game cannot do without: a missing item stops the
// calling step the way a broken reference would, with a log line naming it.
template <class T>
T& Required(T* found, std::string_view what) {
    if (!found) throw engine::NullReferenceError(std::string(what) + " is missing");
    return *found;
}

}  // namespace game
