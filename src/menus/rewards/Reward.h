#pragma once

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/RecordFields.h"
#include "engine/ui/Sprite.h"

namespace game {

// One day of the calendar. `reward` >= 1 pays coins; 0 gives the bike "Bike2", -1 the bike "Bike3";
// other negative amounts pay nothing.
struct Reward {
    std::string unit;  // the reward's name, shown for bikes and after coin amounts
    int reward = 0;
    engine::Sprite sprite;
};

enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

}  // namespace game

namespace engine {

template <>
struct RecordFields<game::Reward> {
    static constexpr auto list() {
        return std::tuple{std::pair{"unit", &game::Reward::unit}, std::pair{"reward", &game::Reward::reward},
                          std::pair{"sprite", &game::Reward::sprite}};
    }
};

}  // namespace engine
