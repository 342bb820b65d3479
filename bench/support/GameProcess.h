#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bench_support {

// One run of the game binary as a player or CI starts it, measured from outside.
struct GameProcess {
    double wallSeconds = 0.0;  // spawn to exit
    double cpuSeconds = 0.0;   // the child's own user + system time
    double maxRssMb = 0.0;     // its peak resident memory
    nlohmann::json report;     // what it wrote with --report
};

// Runs build/release/stuntbike with `arguments` plus a data folder, the content folder and a report file;
// its output is discarded. Null when it cannot start or fails.
std::optional<GameProcess> RunGame(const std::vector<std::string>& arguments);

// The path of a shipped content file.
std::string ContentFile(const std::string& relative);

}  // namespace bench_support
