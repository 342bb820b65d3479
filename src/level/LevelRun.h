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

// Sets the level and bike as the menus would and loads the gameplay scene.
// Throws std::invalid_argument when the scene has no such level or bike.
void StartLevelRun(engine::Application& app, int level, std::optional<int> bike);

// Whether the run has come to `until`: "finish" (the finish reached, or a
// failure that rules it out) or "crash" (a crash or a failure).
bool RunReached(std::string_view until);

// The game's fields of a run report: level, outcome (finished, failed,
// crashed, running), clock, bike, flips and the analytics events sent.
void DescribeRun(nlohmann::json& report);

}  // namespace game
