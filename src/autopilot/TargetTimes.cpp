#include "autopilot/TargetTimes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace autopilot {

namespace {

constexpr int kLastLevel = 35;
constexpr double kFirstMargin = 0.25, kLastMargin = 0.10;
constexpr double kTwoStarRoom = 1.3;  // the two-star time is at least this much above every three-star time

double RoundUpToHalf(double seconds) { return std::ceil(seconds * 2.0) / 2.0; }

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

double ThreeStarTime(int level, double fastestClock) {
    const double progress = std::clamp((level - 1) / double(kLastLevel - 1), 0.0, 1.0);
    const double margin = kFirstMargin + (kLastMargin - kFirstMargin) * progress;
    return RoundUpToHalf(fastestClock * (1.0 + margin));
}

void WriteTargetTimes(const std::filesystem::path& gameplayScene, int level, double threeStarTime) {
    std::ifstream in(gameplayScene);
    if (!in) throw std::runtime_error("cannot read " + gameplayScene.string());
    std::stringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();

    const std::regex threeStars(R"re(("target_time_for_3_stars": \[)([^\]]*)(\]))re");
    const std::regex twoStars(R"re(("target_time_for_2_stars": )([0-9.]+))re");
    std::smatch three, two;
    if (!std::regex_search(text, three, threeStars) || !std::regex_search(text, two, twoStars))
        throw std::runtime_error(gameplayScene.string() + " has no target_time_for_3_stars and _2_stars lines");

    std::vector<double> times;
    std::stringstream list(three[2].str());
    for (std::string item; std::getline(list, item, ',');) times.push_back(std::stod(item));
    double twoStarTime = std::stod(two[2].str());
    // A level without a time yet gets the two-star time, so the list never has a hole.
    if (int(times.size()) < level) times.resize(level, twoStarTime);
    times[level - 1] = threeStarTime;
    for (double t : times) twoStarTime = std::max(twoStarTime, RoundUpToHalf(t * kTwoStarRoom));

    std::string joined;
    for (double t : times) joined += (joined.empty() ? "" : ", ") + Number(t);
    // The later of the two goes first, so the earlier one's place still holds.
    struct Edit {
        std::ptrdiff_t at, length;
        std::string with;
    };
    Edit edits[] = {{three.position(2), three.length(2), joined}, {two.position(2), two.length(2), Number(twoStarTime)}};
    if (edits[0].at < edits[1].at) std::swap(edits[0], edits[1]);
    for (const Edit& e : edits) text.replace(e.at, e.length, e.with);
    std::ofstream(gameplayScene, std::ios::binary) << text;
}

}  // namespace autopilot
