#pragma once

#include <functional>
#include <string_view>

namespace game {

// Runs `step`; a failure inside it only reaches the debug log, as "<what>: <reason>".
void Guarded(std::string_view what, const std::function<void()>& step);

}  // namespace game
