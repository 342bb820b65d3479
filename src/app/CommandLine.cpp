#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <CLI/CLI.hpp>

namespace app {

namespace {

// The game's folder under an XDG base directory: $VARIABLE, else the home's fallback; empty without either.
std::filesystem::path xdgFolder(const char* variable, const char* underHome) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg) return std::filesystem::path(xdg) / "stuntbike";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / underHome / "stuntbike";
    return {};
}

std::filesystem::path defaultDataDir() {
    const auto folder = xdgFolder("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? std::filesystem::current_path() / "stuntbike-data" : folder;
}

// An installed game keeps its content beside the binary's prefix (bin/../share/stuntbike/content);
// a build runs from the source tree it was built from.
std::filesystem::path defaultContentDir() {
    if (const char* env = std::getenv("STUNTBIKE_CONTENT"); env && *env) return env;
    std::error_code error;
    const auto binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto installed = binary.parent_path().parent_path() / "share" / "stuntbike" / "content";
        if (std::filesystem::is_directory(installed, error)) return installed;
    }
    return STUNTBIKE_CONTENT_DIR;
}

bool namesRunEnd(const std::string& text) { return text == "finish" || text == "complete" || text == "crash"; }

// Validators here describe nothing in --help: each option's placeholder already names its value.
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
        "");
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
    "");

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
        return R"(expected "finish", "complete", "crash", "end" or a number of seconds greater than 0, got ")" + text +
               "\"";
    },
    "");

// What --help says after the options: the keys, the folders this run would use, the exit statuses.
std::string HelpFooter(const RunOptions& defaults) {
    const auto shown = [](const std::filesystem::path& folder) {
        return folder.empty() ? std::string("(none: no HOME)") : folder.string();
    };
    return "\nPlaying (the controls screen, from the pause panel, rebinds them):\n"
           "  Up / W throttle, Down / S brake, Left / A lean back, Right / D lean forward, Space jump,\n"
           "  P pause, Escape back; F11 or Alt+Enter fullscreen, Ctrl+Q quit.\n"
           "  Gamepad: right trigger throttle, left trigger brake, stick or shoulders lean, A jump,\n"
           "  Start pause, B back.\n"
           "\nFolders:\n"
           "  progress and log   " +
           shown(defaults.dataDir) +
           "  ($XDG_DATA_HOME/stuntbike, --data-dir)\n"
           "  your settings      " +
           shown(defaults.userSettingsFile) +
           "  ($XDG_CONFIG_HOME/stuntbike)\n"
           "  downloaded files   " +
           shown(defaults.cacheDir) +
           "  ($XDG_CACHE_HOME/stuntbike, --cache-dir)\n"
           "  content            " +
           defaults.contentDir.string() +
           "  (--content-dir)\n"
           "\nExit status: 0 done, 1 the data folder cannot be used or the game failed, 2 a bad option,\n"
           "setting, input script or content file (the message names it).\n";
}

}  // namespace

RunOptions ParseCommandLine(int argc, char** argv) {
    RunOptions options;
    options.dataDir = defaultDataDir();
    options.contentDir = defaultContentDir();
    if (const auto config = xdgFolder("XDG_CONFIG_HOME", ".config"); !config.empty())
        options.userSettingsFile = config / "settings.json";
    std::optional<std::filesystem::path> cacheDir;
    if (const auto cache = xdgFolder("XDG_CACHE_HOME", ".cache"); !cache.empty()) options.cacheDir = cache;

    CLI::App cli{"Stunt Bike: a side-view motorbike stunt game.", "stuntbike"};
    cli.set_version_flag("--version", std::string("stuntbike ") + STUNTBIKE_VERSION);
    auto* scene = cli.add_option("--scene", options.scene, "Start in this scene instead of the start-up scene")
                      ->type_name("NAME");
    auto* level = cli.add_option("--level", options.level, "Start the gameplay scene on level N")
                      ->check(WholeNumberFrom(1, "a level number"))
                      ->excludes(scene)
                      ->type_name("N");
    cli.add_option("--bike", options.bike, "Ride bike B (0-based) on the --level")
        ->check(WholeNumberFrom(0, "a bike number"))
        ->needs(level)
        ->type_name("B");
    cli.add_flag("--headless", options.headless, "No window and no audio device; a virtual clock, as fast as possible");
    cli.add_flag("--verbose", options.verbose,
                 "Every log line on the console, ad and analytics events included (the log file always has them)");
    std::optional<std::string> until;
    cli.add_option("--until", until,
                   "Stop at the run's finish, once its results are paid (complete), at its crash, after SECONDS of "
                   "running time, or at the end of the --inputs script")
        ->check(positiveSecondsOrEnd)
        ->type_name("finish|complete|crash|end|SECONDS");
    cli.add_option("--inputs", options.inputsFile, "Play a timed input script (see docs/engine/input.md)")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    cli.add_option("--report", options.reportPath, "Write a JSON summary of the run to FILE, or - for standard output")
        ->type_name("FILE|-");
    cli.add_option("--data-dir", options.dataDir, "Where saved progress and the log live")->type_name("DIR");
    cli.add_option("--cache-dir", cacheDir, "Where downloaded pictures are kept")->type_name("DIR");
    cli.add_option("--content-dir", options.contentDir, "The game's content folder")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    auto* screenshot = cli.add_option("--screenshot", options.screenshotPath,
                                      "Write the frame at --at SECONDS as a PNG; headless without --until, stop then")
                           ->type_name("FILE");
    cli.add_option("--at", options.screenshotAt, "Running time of the --screenshot frame (default: the first frame)")
        ->check(secondsFromZero)
        ->needs(screenshot)
        ->type_name("SECONDS");
    cli.add_option("--config", options.configFile, "Settings file; its values replace those of content/settings.json")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");

    std::vector<std::string> prefs;
    cli.add_option("--pref", prefs,
                   "Seed the saved progress before the run (repeatable): a whole number is stored as an int, a "
                   "decimal as a float, anything else as text")
        ->check(prefSeed)
        ->allow_extra_args(false)
        ->type_name("KEY=VALUE");
    cli.footer(HelpFooter(options));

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
    if (cacheDir)
        options.cacheDir = *cacheDir;
    else if (options.cacheDir.empty())
        options.cacheDir = options.dataDir;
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
