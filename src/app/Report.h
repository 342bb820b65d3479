#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Application;
}

namespace app {

struct RunOutcome {
    double wallSeconds = 0.0;
    bool quit = false;  // the player or a signal ended the run
};

// The JSON summary of a run: only what this build can know, nothing faked.
nlohmann::json BuildReport(engine::Application& app, const RunOutcome& outcome);
// Writes to a file, or to standard output for "-". Throws std::runtime_error.
void WriteReport(const nlohmann::json& report, const std::string& path);

}  // namespace app
