// stuntbike-autopilot: finds a safe, fast run through one level by searching inputs on the game's
// own deterministic simulation, writes it as an input script that `stuntbike --inputs` replays,
// and sets the level's star times from it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "autopilot/Ride.h"
#include "autopilot/Search.h"
#include "autopilot/TargetTimes.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace {

constexpr int kFirstLevelWithFlips = 3;

struct Options {
    int level = 0;
    std::filesystem::path out;
    std::filesystem::path contentDir = STUNTBIKE_CONTENT_DIR;
    unsigned seed = 1;
    int tries = 40;
};

int Run(const Options& o) {
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("stuntbike-autopilot-" + std::to_string(o.level) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    engine::ConfigureLogging(scratch / "autopilot.log", false);
    struct RemoveOnExit {
        std::filesystem::path dir;
        ~RemoveOnExit() { std::filesystem::remove_all(dir); }
    } cleanup{scratch};

    const autopilot::Rider rider(o.contentDir, scratch, o.level);
    const int gates = rider.Ride("", {0, false, false, 1.0 / 60.0}).gates;  // one frame wakes the level
    autopilot::SearchOptions search{o.level, o.seed, o.tries, o.level >= kFirstLevelWithFlips};
    const auto progress = [&](const std::string& line) {
        std::cerr << "\rlevel " << o.level << " " << line << "\033[K";
    };
    const autopilot::SearchResult found = autopilot::Search(rider, gates, search, progress);
    std::cerr << "\n";
    if (!found.found) {
        std::cerr << "stuntbike-autopilot: level " << o.level << ": " << found.failure << "\n";
        return 1;
    }
    if (search.wantFlip && found.flips == 0) {
        std::cerr << "stuntbike-autopilot: level " << o.level
                  << ": no safe run with a landed flip found; try more --tries or another --seed\n";
        return 1;
    }

    const double threeStars = autopilot::ThreeStarTime(o.level, found.levelClock);
    autopilot::WriteTargetTimes(o.contentDir / "prefabs" / "level" / "gameplay.json", o.level, threeStars);
    const std::string script =
        found.plan.Script(1.0 / 60.0, "level " + std::to_string(o.level) + ": found by stuntbike-autopilot --seed " +
                                          std::to_string(o.seed));

    // The whole script once more, to the paid results, as the demo test will play it.
    autopilot::RideGoal complete{0, true, true, found.finishFrame / 60.0 + 30.0};
    const autopilot::RideResult check = rider.Ride(script, complete);
    if (!check.reached || check.crashed || check.report.value("stars", 0) != 3) {
        std::cerr << "stuntbike-autopilot: level " << o.level
                  << ": the script does not replay to three stars: " << check.report.dump() << "\n"
                  << script;
        return 1;
    }
    std::ofstream(o.out, std::ios::binary) << script;
    std::printf("level %d: finish at clock %.2f s, %d flips; three stars within %.1f s; %s\n", o.level,
                found.levelClock, found.flips, threeStars, o.out.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Finds a safe run through a level and writes it as an input script"};
    cli.add_option("--level", o.level, "the level, 1-based")->required();
    cli.add_option("--out", o.out, "the input script to write")->required();
    cli.add_option("--content-dir", o.contentDir, "the content folder (its gameplay scene gets the star times)");
    cli.add_option("--seed", o.seed, "seed of the search; the same seed gives the same script");
    cli.add_option("--tries", o.tries, "tries per section")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);
    try {
        return Run(o);
    } catch (const engine::ContentError& e) {
        std::cerr << "stuntbike-autopilot: " << e.what() << "\n";
        return 2;
    } catch (const std::invalid_argument& e) {  // a level the scene does not have
        std::cerr << "stuntbike-autopilot: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "stuntbike-autopilot: " << e.what() << "\n";
        return 1;
    }
}
