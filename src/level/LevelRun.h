#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Application;
}

namespace game {

// What the command line needs from the game to start a level and describe a
// run, so that the program itself stays free of game knowledge.

// Remembers what the report compares the end of the run with (the coin
// balance). Call once the store is open, before the first scene loads.
void BeginRunReport();

// Sets the level and bike as the menus would and loads the gameplay scene.
// Throws std::invalid_argument when the scene has no such level or bike.
void StartLevelRun(engine::Application& app, int level, std::optional<int> bike);

// Whether the run has come to `until`: "finish" (the finish reached),
// "complete" (the results paid) or "crash" (a crash); a failure rules out the
// first two and counts as a crash.
bool RunReached(std::string_view until);

// Remembers the level and bike a gameplay scene started with (every start, respawns too).
void NoteRunStarted(int level, int bike);

// The game's fields of a run report: always coins_delta; while a GameManager
// runs also outcome (finished, failed, crashed, running), clock, bike, flips,
// respawns, stars once the run is rated, and level in the gameplay scene; `started` lists
// every gameplay start as {level, bike} once there was one.
void DescribeRun(nlohmann::json& report);

}  // namespace game
