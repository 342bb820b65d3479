#include "menus/Balance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/PlayerPrefs.h"

namespace game {

void AddToBalance(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = std::int64_t{engine::PlayerPrefs::GetInt(key)} + amount;
    engine::PlayerPrefs::SetInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

}  // namespace game
