#include "level/StarRating.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

std::string MinutesSeconds(float seconds, const std::string& separator) {
    const int minutes = static_cast<int>(seconds) / 60;
    const int rest = static_cast<int>(std::lround(std::fmod(seconds, 60.0f)));
    return fmt::format("{:02}{}{:02}", minutes, separator, rest);
}

StarRating RateRun(float runSeconds, float threeStarSeconds, float twoStarSeconds) {
    const int run = static_cast<int>(runSeconds);
    if (run <= static_cast<int>(threeStarSeconds)) return {3, " You Have Earned 3 Stars "};
    if (run <= static_cast<int>(twoStarSeconds)) return {2, "Time for 3 Stars: " + MinutesSeconds(threeStarSeconds)};
    return {1, "Time for 2 Stars: " + MinutesSeconds(twoStarSeconds)};
}

}  // namespace game
