#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace autopilot {

// Where a ride stops: the moment it reaches `checkpoints` green gates (or the finish when
// `finish` is set), at a crash, or at `giveUpAt` seconds on the run's clock.
struct RideGoal {
    int checkpoints = 0;
    bool finish = false;
    bool complete = false;  // go on until the results have paid (needs the finish)
    double giveUpAt = 0.0;
};

struct RideResult {
    bool crashed = false;  // a crash or a failure: never a safe run
    bool reached = false;
    int frames = 0;  // frames run
    double levelClock = 0.0;
    int flips = 0;
    int gates = 0;              // checkpoints the level has
    std::vector<int> takeOffs;  // frames in which the bike left the ground
    float x = 0.0f;             // how far the bike got
    nlohmann::json report;      // the game's description of the run at the end
};

// One headless run of a level from a fresh data folder, set up as `stuntbike --headless --level N
// --inputs` sets it up, so the script it plays replays identically there.
class Rider {
public:
    Rider(std::filesystem::path contentDir, std::filesystem::path scratchDir, int level);
    RideResult Ride(const std::string& script, const RideGoal& goal) const;

private:
    std::filesystem::path contentDir_, scratchDir_;
    int level_;
};

}  // namespace autopilot
