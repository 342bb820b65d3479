#pragma once

#include <functional>
#include <string>

#include "autopilot/Plan.h"
#include "autopilot/Ride.h"

namespace autopilot {

struct SearchOptions {
    int level = 1;
    unsigned seed = 1;
    int triesPerSection = 40;
    bool wantFlip = false;  // prefer a run with at least one landed flip
};

struct SearchResult {
    bool found = false;
    Plan plan;  // throttle, leans and brakes up to the finish, then the stop and the panel tap
    int finishFrame = 0;
    double levelClock = 0.0;  // the level clock at the finish
    int flips = 0;
    std::string failure;  // why nothing was found
};

// Progress lines for the player of the search: section, tries so far, best so far.
using Progress = std::function<void(const std::string&)>;

// Searches the level section by section, gate to gate and then to the finish: every try replays
// the plan found so far and adds a few seeded presses inside the section; the fastest safe try that
// gets through wins (with a flip first while one is wanted). The same seed gives the same plan.
SearchResult Search(const Rider& rider, int gates, const SearchOptions& options, const Progress& progress);

}  // namespace autopilot
