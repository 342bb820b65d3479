#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PrefSeeds.h"

namespace app {

struct RunOptions {
    std::optional<std::string> scene;  // start here instead of build position 0
    std::optional<int> level;          // start the gameplay scene on this level
    std::optional<int> bike;           // with this bike (needs level)
    bool headless = false;
    bool verbose = false;                    // every log line on stderr too, not only warnings and errors
    std::optional<double> untilSeconds;      // stop after this much running time (a pause does not hold it)
    bool untilScriptEnd = false;             // --until end: stop when the input script has played
    std::optional<std::string> untilRunEnd;  // --until finish|complete|crash: stop when the run comes to it
    std::optional<std::filesystem::path> inputsFile;
    std::optional<std::string> reportPath;  // "-" for standard output
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::optional<std::filesystem::path> configFile;
    std::filesystem::path userSettingsFile;               // the player's changes; empty: none kept
    std::filesystem::path cacheDir;                       // downloaded pictures
    std::optional<std::filesystem::path> screenshotPath;  // a PNG of the frame at screenshotAt
    double screenshotAt = 0.0;                            // running seconds; 0: the first frame
    std::vector<PrefSeed> prefs;                          // written to the store before the first scene
};

// Parses the command line. Returns the options, or exits: 0 after --help or
// --version, 2 with a message naming the bad option and why.
RunOptions ParseCommandLine(int argc, char** argv);

}  // namespace app
