/*
 * Answers two level questions from small constant tables.
 */
#include "common/LevelRules.h"

#include <algorithm>

namespace game::rules {

namespace {

struct FixedMarkers {
    int level;
    MarkerLayout values;
};
constexpr std::array<FixedMarkers, 7> kFixedMarkers{{
    {9, {86.0f, 233.0f, 490.0f, std::nullopt, std::nullopt}},
    {10, {185.0f, 350.0f, 450.0f, std::nullopt, std::nullopt}},
    {13, {100.0f, 300.0f, 530.0f, std::nullopt, std::nullopt}},
    {25, {45.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    {26, {125.0f, 245.0f, std::nullopt, std::nullopt, std::nullopt}},
    {29, {95.0f, 210.0f, 330.0f, 435.0f, 605.0f}},
    {30, {125.0f, 180.0f, 350.0f, 520.0f, 700.0f}},
}};

}  // namespace

// The pointer refers to the constant table, so it stays valid and the caller must not free it.
const MarkerLayout* FixedMarkerLayout(int level) {
    for (const FixedMarkers& fixed : kFixedMarkers)
        if (fixed.level == level) return &fixed.values;
    return nullptr;
}

int SceneryGroupOf(int level) {
    // Needs ascending first levels. Level 7 stops at 10, index 2, which gives group 1; level 0
    // would give -1, and max raises it to 0.
    const auto after = std::upper_bound(kFirstLevelOfSceneryGroup.begin(), kFirstLevelOfSceneryGroup.end(), level);
    return std::max(0, static_cast<int>(after - kFirstLevelOfSceneryGroup.begin()) - 1);
}

}  // namespace game::rules
