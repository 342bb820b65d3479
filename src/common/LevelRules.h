#pragma once

#include <array>
#include <optional>

namespace game::rules {

// What the game does differently by level number (1-based), in one table. The code that follows a
// rule asks here; content decides everything else a level holds. The punch pads' pushes by level
// are a physics table of their own (riding/Launches.cpp).

// --- Riding ---------------------------------------------------------------------------------------

// A boost zone pushes with half the usual force on the race lesson's level.
constexpr bool HasGentleBoost(int level) { return level == 2; }
// Its punch jump flies on rails and is taken only once.
constexpr bool PunchJumpIsOnRails(int level) { return level == 2; }
// An "animatorEnabler1" zone starts the seesaw too.
constexpr bool HasSeeSaw(int level) { return level == 10 || level == 23; }
// The "jump" lesson zone marks the basic steps done: only level 1 teaches them.
constexpr bool SkipsBasicLessons(int level) { return level >= 2; }
// A crash goes straight to the failure panel; elsewhere the run waits 1.77 s first.
constexpr bool FailsDirectly(int level) { return level >= 11 && level <= 19; }
// Leaving the block zone restores the normal body (locks too), not only mass and drag.
constexpr bool RestoresNormalBodyAfterBlock(int level) { return level == 34; }

// --- HUD and checkpoints --------------------------------------------------------------------------

// From level 20 on a level has five checkpoints, and these three follow from it.
constexpr bool ShowsFiveMarkers(int level) { return level >= 20; }
constexpr bool MarksTheRespawnCheckpoint(int level) { return level >= 20; }
constexpr bool RespawnsAheadOfCheckpoint(int level) { return level >= 20; }

// Progress markers at fixed distances; an empty entry keeps the distance the checkpoint gives.
using MarkerLayout = std::array<std::optional<float>, 5>;
// Null for the levels whose markers all come from their checkpoints.
const MarkerLayout* FixedMarkerLayout(int level);

// --- Level start ----------------------------------------------------------------------------------

constexpr bool HidesJumpButton(int level) { return level == 1; }
constexpr int RevivePrice(int level) { return level >= 2 ? 700 * level : 500; }
// The skip button stays (hidden) in the scene; on every other level it is destroyed.
constexpr bool KeepsSkipButton(int level) { return level == 10 || level == 12 || level == 13 || level == 17; }
constexpr bool StartsWithoutFade(int level) { return level == 2 || level == 3 || level == 8; }
// Elsewhere the HUD keeps the visibility the scene gives it until a level object shows it.
constexpr bool ShowsHudAtStart(int level) { return level == 5 || level == 16; }

// --- Lessons --------------------------------------------------------------------------------------

constexpr bool HasThrottleLesson(int level) { return level == 2; }
constexpr bool HasInAirLesson(int level) { return level == 3; }
constexpr bool HasBrakeLesson(int level) { return level == 7; }

// --- Failure, results and the next level ----------------------------------------------------------

// The rewarded skip appears with the last revive offer.
constexpr bool OffersRewardedSkip(int level) { return level <= 19; }
// The results open through the rate-us question (on every level once it was answered).
constexpr bool AsksToRateUs(int level) { return level == 4 || level == 11 || level == 16; }
// "Next" returns to the menu instead of loading the following level; so does the last level the scene holds.
constexpr bool NextGoesToMenu(int level, int levelCount) { return level >= 10 || level >= levelCount; }
// Completing it ends the design-event funnel for good ("doneCycle").
constexpr bool EndsTheFunnel(int level) { return level == 10; }

// --- Level objects --------------------------------------------------------------------------------

constexpr bool HasBoats(int level) { return level <= 20; }
// The helicopter level: passing its `DisableGameObjectLevel29` brings the level's camera back.
constexpr bool IsHelicopterLevel(int level) { return level == 31; }
// An `EnabeleAnimation` zone stays after it released its animation.
constexpr bool KeepsAnimationZone(int level) { return level == 32; }
// The bike rides the falling bridge down: its parts stay solid.
constexpr bool BridgeStaysSolid(int level) { return level == 34; }

// --- Scenery --------------------------------------------------------------------------------------

// The scenery groups, by the first level of each; levels before the first ride in it.
inline constexpr std::array kFirstLevelOfSceneryGroup{1, 5, 10, 15};
int SceneryGroupOf(int level);

}  // namespace game::rules
