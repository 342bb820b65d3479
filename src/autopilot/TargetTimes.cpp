#include "autopilot/TargetTimes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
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

    // The value of `key` in the file: from after the key to the first of `ends`.
    struct Place {
        size_t at = std::string::npos, length = 0;
    };
    const auto find = [&](const std::string& key, const char* ends) {
        const size_t keyAt = text.find(key);
        if (keyAt == std::string::npos) return Place{};
        const size_t from = keyAt + key.size(), end = text.find_first_of(ends, from);
        return end == std::string::npos ? Place{} : Place{from, end - from};
    };
    const Place three = find("\"target_time_for_3_stars\": [", "]"),
                two = find("\"target_time_for_2_stars\": ", ",\n}");
    if (three.at == std::string::npos || two.at == std::string::npos)
        throw std::runtime_error(gameplayScene.string() + " has no target_time_for_3_stars and _2_stars lines");

    std::vector<double> times;
    std::stringstream list(text.substr(three.at, three.length));
    for (std::string item; std::getline(list, item, ',');) times.push_back(std::stod(item));
    // A level without a time yet gets this one, so the list never has a hole.
    if (int(times.size()) < level) times.resize(level, threeStarTime);
    times[level - 1] = threeStarTime;
    const double twoStarTime = RoundUpToHalf(*std::max_element(times.begin(), times.end()) * kTwoStarRoom);

    std::string joined;
    for (double t : times) joined += (joined.empty() ? "" : ", ") + Number(t);
    // The later of the two goes first, so the earlier one's place still holds.
    struct Edit {
        Place place;
        std::string with;
    };
    Edit edits[] = {{three, joined}, {two, Number(twoStarTime)}};
    if (edits[0].place.at < edits[1].place.at) std::swap(edits[0], edits[1]);
    for (const Edit& e : edits) text.replace(e.place.at, e.place.length, e.with);
    std::ofstream(gameplayScene, std::ios::binary) << text;
}

}  // namespace autopilot
