#include "autopilot/Plan.h"

#include <algorithm>
#include <cstdio>

namespace autopilot {

void Plan::Add(int frame, std::string verb, std::string action) {
    presses_.push_back({frame, std::move(verb), std::move(action)});
}

Plan Plan::With(const Plan& more) const {
    Plan joined = *this;
    joined.presses_.insert(joined.presses_.end(), more.presses_.begin(), more.presses_.end());
    return joined;
}

std::string Plan::Script(double frameTime, const std::string& heading) const {
    std::vector<Press> sorted = presses_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Press& a, const Press& b) { return a.frame < b.frame; });
    std::string text = "# " + heading + "\n";
    for (const Press& p : sorted) {
        char time[32];
        std::snprintf(time, sizeof time, "%.4f", (p.frame - 0.5) * frameTime);
        text += std::string(time) + " " + p.verb + (p.action.empty() ? "" : " " + p.action) + "\n";
    }
    return text;
}

}  // namespace autopilot
