#pragma once

#include <string_view>

namespace game {

// Adds `amount` (negative spends) to the currency stored under `key`. The sum stops at the limits of
// the stored int, so a huge balance stays huge instead of wrapping around.
void AddToBalance(std::string_view key, int amount);

}  // namespace game
