#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <CLI/CLI.hpp>

namespace app {

namespace {

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "stuntbike";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "stuntbike";
    return std::filesystem::current_path() / "stuntbike-data";
}

std::filesystem::path defaultContentDir() {
    if (const char* env = std::getenv("STUNTBIKE_CONTENT"); env && *env) return env;
    return STUNTBIKE_CONTENT_DIR;
}

bool namesRunEnd(const std::string& text) {
    return text == "finish" || text == "complete" || text == "crash";
}

// A whole number of at least `least`, said in words when it is not one.
CLI::Validator WholeNumberFrom(int least, const std::string& what) {
    return CLI::Validator(
        [least, what](std::string& text) -> std::string {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error == std::errc() && end == text.data() + text.size() && value >= least) return {};
            return "expected " + what + " (a whole number from " + std::to_string(least) + "), got \"" +
                   text.substr(0, 40) + "\"";
        },
        "N");
}

const CLI::Validator secondsFromZero(
    [](std::string& text) -> std::string {
        try {
            size_t used = 0;
            const double value = std::stod(text, &used);
            if (used == text.size() && value >= 0.0 && std::isfinite(value)) return {};
        } catch (const std::logic_error&) {  // not a number, or none a double holds
        }
        return "expected a number of seconds from 0, got \"" + text.substr(0, 40) + "\"";
    },
    "SECONDS");

const CLI::Validator prefSeed(
    [](std::string& text) -> std::string {
        try {
            ParsePrefSeed(text);
            return {};
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
    },
    "");

const CLI::Validator positiveSecondsOrEnd(
    [](std::string& text) -> std::string {
        if (text == "end" || namesRunEnd(text)) return {};
        try {
            size_t used = 0;
            const double value = std::stod(text, &used);
            if (used == text.size() && value > 0.0 && std::isfinite(value)) return {};
        } catch (const std::logic_error&) {  // not a number, or none a double holds
        }
        return R"(expected "finish", "complete", "crash", "end" or a number of seconds greater than 0, got ")" +
               text + "\"";
    },
    "finish|complete|crash|end|SECONDS");

}  // namespace

RunOptions ParseCommandLine(int argc, char** argv) {
    RunOptions options;
    options.dataDir = defaultDataDir();
    options.contentDir = defaultContentDir();

    CLI::App cli{"Stunt Bike: a side-view motorbike stunt game.", "stuntbike"};
    cli.set_version_flag("--version", std::string("stuntbike ") + STUNTBIKE_VERSION);
    auto* scene =
        cli.add_option("--scene", options.scene, "Start in this scene instead of the start-up scene");
    auto* level = cli.add_option("--level", options.level, "Start the gameplay scene on level N")
                      ->check(WholeNumberFrom(1, "a level number"))
                      ->excludes(scene)
                      ->type_name("N");
    cli.add_option("--bike", options.bike, "Ride bike B (0-based) on the --level")
        ->check(WholeNumberFrom(0, "a bike number"))
        ->needs(level)
        ->type_name("B");
    cli.add_flag("--headless", options.headless,
                 "No window and no audio device; a virtual clock, as fast as possible");
    std::optional<std::string> until;
    cli.add_option(
           "--until", until,
           "Stop at the run's finish, once its results are paid (complete), at its crash, after SECONDS of "
           "running time, or at the end of the --inputs script")
        ->check(positiveSecondsOrEnd)
        ->type_name("finish|complete|crash|end|SECONDS");
    cli.add_option("--inputs", options.inputsFile, "Play a timed input script (see docs/engine/input.md)")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    cli.add_option("--report", options.reportPath,
                   "Write a JSON summary of the run to FILE, or - for standard output")
        ->type_name("FILE|-");
    cli.add_option("--data-dir", options.dataDir, "Where saved progress, caches and logs live")
        ->type_name("DIR");
    cli.add_option("--content-dir", options.contentDir, "The game's content folder")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");
    auto* screenshot =
        cli.add_option("--screenshot", options.screenshotPath,
                       "Write the frame at --at SECONDS as a PNG; headless without --until, stop then")
            ->type_name("FILE");
    cli.add_option("--at", options.screenshotAt,
                   "Running time of the --screenshot frame (default: the first frame)")
        ->check(secondsFromZero)
        ->needs(screenshot)
        ->type_name("SECONDS");
    cli.add_option("--config", options.configFile,
                   "Settings file; its values replace those of content/settings.json")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");

    std::vector<std::string> prefs;
    cli.add_option("--pref", prefs,
                   "Seed the saved progress before the run (repeatable): a whole number is stored as an int, a "
                   "decimal as a float, anything else as text")
        ->check(prefSeed)
        ->allow_extra_args(false)
        ->type_name("KEY=VALUE");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::exit(cli.exit(e));
    } catch (const CLI::CallForVersion& e) {
        std::exit(cli.exit(e));
    } catch (const CLI::ParseError& e) {
        std::cerr << "stuntbike: " << e.what() << "\n(see stuntbike --help)\n";
        std::exit(2);
    }
    for (const std::string& text : prefs) options.prefs.push_back(ParsePrefSeed(text));
    if (until) {
        if (*until == "end")
            options.untilScriptEnd = true;
        else if (namesRunEnd(*until))
            options.untilRunEnd = *until;
        else
            options.untilSeconds = std::stod(*until);
    }
    if (options.untilScriptEnd && !options.inputsFile) {
        std::cerr << "stuntbike: --until end needs --inputs FILE\n(see stuntbike --help)\n";
        std::exit(2);
    }
    if (options.screenshotPath && options.untilSeconds && options.screenshotAt > *options.untilSeconds) {
        std::cerr << "stuntbike: --at " << options.screenshotAt << " is after --until " << *options.untilSeconds
                  << ": the run ends before the --screenshot frame\n(see stuntbike --help)\n";
        std::exit(2);
    }
    return options;
}

}  // namespace app
