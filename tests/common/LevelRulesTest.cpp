#include "common/LevelRules.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace rules = game::rules;

constexpr int kLevelCount = 35;

std::set<int> Levels(int first, int last) {
    std::set<int> levels;
    for (int level = first; level <= last; ++level) levels.insert(level);
    return levels;
}

struct Rule {
    std::string name;
    bool (*holds)(int level);
    std::set<int> levels;  // where it holds, as the rule is stated
};

// Every level is asked, so a bound one level off or a level missing from a list shows here even
// where the scene tests only ride a level in the middle of a range.
TEST(LevelRules, EachRuleHoldsOnItsLevelsAndNoOthers) {
    const std::vector<Rule> table = {
        {"HasGentleBoost", rules::HasGentleBoost, {2}},
        {"PunchJumpIsOnRails", rules::PunchJumpIsOnRails, {2}},
        {"HasSeeSaw", rules::HasSeeSaw, {10, 23}},
        {"SkipsBasicLessons", rules::SkipsBasicLessons, Levels(2, kLevelCount)},
        {"FailsDirectly", rules::FailsDirectly, Levels(11, 19)},
        {"RestoresNormalBodyAfterBlock", rules::RestoresNormalBodyAfterBlock, {34}},
        {"ShowsFiveMarkers", rules::ShowsFiveMarkers, Levels(20, kLevelCount)},
        {"MarksTheRespawnCheckpoint", rules::MarksTheRespawnCheckpoint, Levels(20, kLevelCount)},
        {"RespawnsAheadOfCheckpoint", rules::RespawnsAheadOfCheckpoint, Levels(20, kLevelCount)},
        {"FixedMarkerLayout",
         [](int level) { return rules::FixedMarkerLayout(level) != nullptr; },
         {9, 10, 13, 25, 26, 29, 30}},
        {"HidesJumpButton", rules::HidesJumpButton, {1}},
        {"KeepsSkipButton", rules::KeepsSkipButton, {10, 12, 13, 17}},
        {"StartsWithoutFade", rules::StartsWithoutFade, {2, 3, 8}},
        {"ShowsHudAtStart", rules::ShowsHudAtStart, {5, 16}},
        {"HasThrottleLesson", rules::HasThrottleLesson, {2}},
        {"HasInAirLesson", rules::HasInAirLesson, {3}},
        {"HasBrakeLesson", rules::HasBrakeLesson, {7}},
        {"OffersRewardedSkip", rules::OffersRewardedSkip, Levels(1, 19)},
        {"AsksToRateUs", rules::AsksToRateUs, {4, 11, 16}},
        {"NextGoesToMenu", [](int level) { return rules::NextGoesToMenu(level, kLevelCount); },
         Levels(10, kLevelCount)},
        {"NextGoesToMenu in a scene of 5 levels", [](int level) { return rules::NextGoesToMenu(level, 5); },
         Levels(5, kLevelCount)},
        {"EndsTheFunnel", rules::EndsTheFunnel, {10}},
        {"HasBoats", rules::HasBoats, Levels(1, 20)},
        {"IsHelicopterLevel", rules::IsHelicopterLevel, {31}},
        {"KeepsAnimationZone", rules::KeepsAnimationZone, {32}},
        {"BridgeStaysSolid", rules::BridgeStaysSolid, {34}},
    };
    for (const Rule& rule : table)
        for (int level = 1; level <= kLevelCount; ++level)
            EXPECT_EQ(rule.holds(level), rule.levels.count(level) == 1) << rule.name << " on level " << level;
}

}  // namespace
