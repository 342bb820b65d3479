#pragma once

#include <string>

namespace game {

// A finished run's stars from the level clock: whole seconds against the
// level's three-star time and the game's two-star time.
struct StarRating {
    int stars;
    std::string neededText;  // what the completion panel says about the next star
};

StarRating RateRun(float runSeconds, float threeStarSeconds, float twoStarSeconds);

// Whole minutes and the remaining seconds rounded, both two digits ("01:07");
// the seconds read 60 during the last half second of a minute.
std::string MinutesSeconds(float seconds, const std::string& separator = ":");

}  // namespace game
