#pragma once

#include <string>
#include <vector>

namespace autopilot {

// A frame-exact input plan: presses and releases of the bike's keys (and taps), by frame.
struct Press {
    int frame = 0;
    std::string verb;    // throttle, brake, left, right; "tap X Y" for a touch
    std::string action;  // down, up; empty for a tap
};

class Plan {
public:
    void Add(int frame, std::string verb, std::string action = {});
    // The plan as an input script (docs/engine/input.md). Each step is timed half a frame before the
    // frame it belongs to, so the headless clock's rounding never moves it to a neighbour.
    std::string Script(double frameTime, const std::string& heading) const;
    Plan With(const Plan& more) const;

private:
    std::vector<Press> presses_;
};

}  // namespace autopilot
