#pragma once

#include <filesystem>

namespace autopilot {

// The three-star time of a level from its fastest safe run: the run's clock plus a margin that
// shrinks from a quarter on the first levels to a tenth on the last, rounded up to half a second.
double ThreeStarTime(int level, double fastestClock);

// Writes level `level`'s three-star time into the gameplay scene's GameManager and sets the one
// two-star time 30 % above the longest three-star time, so two stars are always possible.
// Only those two lines of the file change. Throws std::runtime_error when the file has no such lines.
void WriteTargetTimes(const std::filesystem::path& gameplayScene, int level, double threeStarTime);

}  // namespace autopilot
