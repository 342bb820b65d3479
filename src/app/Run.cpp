#include "Run.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <stdexcept>
#include <thread>

#include <spdlog/spdlog.h>

#include "Report.h"
#include "RunTimings.h"
#include "StartupSettings.h"
#include "engine/core/Application.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/UserSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/MenuNavigation.h"
#include "engine/window/WindowSystem.h"
#include "level/LevelRun.h"

namespace app {

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void onStopSignal(int) { stopRequested = true; }

// A windowed frame never takes less than this, even where buffer swaps do not wait for the display.
constexpr std::chrono::duration<double> kShortestWindowedFrame{1.0 / 120.0};

// Headless runs start drawing this much game time before a screenshot is due,
// so the frame captured is an ordinary one.
constexpr double kScreenshotLead = 0.1;

// --until finish|complete|crash gives up after this much running time; the run then ends "running".
constexpr double kLongestRunToAnEnd = 900.0;

// Why a run cannot start, for the person who asked for it; ends the run with status 2.
struct StartRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The settings files of a run: what ships (the content's file with --config over it) and the player's changes.
struct RunSettings {
    nlohmann::json shipped;
    nlohmann::json changes = nlohmann::json::object();
};

// What the frame loop drives, once the game is up.
struct Booted {
    engine::WindowSystem& window;
    engine::InputSystem& input;
};

void StartLogging(const RunOptions& options) {
    try {
        engine::ConfigureLogging(options.dataDir / "stuntbike.log", true, options.verbose);
    } catch (const std::exception& e) {
        // The store check explains an unusable data folder; keep the log on stderr.
        engine::ConfigureLogging(std::nullopt, true, options.verbose);
        spdlog::warn("log file unavailable: {}", e.what());
    }
}

RunSettings ReadRunSettings(const RunOptions& options) {
    RunSettings settings;
    // Each file is checked on its own, so a message names the file that holds the bad value.
    const auto files = engine::ReadSettingsFiles(options.contentDir, options.configFile);
    for (const engine::SettingsFile& file : files) CheckSettingsFile(file);
    settings.shipped = engine::MergeSettings(files);
    // The player's file is checked too; a bad one ends the run untouched, so nothing in it is lost.
    if (!options.userSettingsFile.empty() && std::filesystem::exists(options.userSettingsFile)) {
        const engine::SettingsFile user = engine::ReadSettingsFile(options.userSettingsFile);
        CheckSettingsFile(user);
        settings.changes = user.values;
    }
    return settings;
}

engine::AppOptions AppOptionsFor(const RunOptions& options, const RunSettings& settings) {
    engine::AppOptions appOptions;
    appOptions.contentDir = options.contentDir;
    appOptions.dataDir = options.dataDir;
    appOptions.cacheDir = options.cacheDir;
    appOptions.headless = options.headless;
    appOptions.settings = engine::MergeSettings({{"", settings.shipped}, {"", settings.changes}});
    return appOptions;
}

// The scene the run starts in: --scene, or the first of the build order.
std::string FirstScene(engine::Application& game, const RunOptions& options) {
    const auto& order = game.scenes().buildOrder();
    const std::string first = options.scene.value_or(order.empty() ? std::string() : order.front());
    if (first.empty()) throw StartRefused("content/build.json lists no scenes");
    if (game.scenes().BuildIndexOf(first) < 0 &&
        !std::filesystem::exists(options.contentDir / "scenes" / (first + ".json")))
        throw StartRefused("--scene: no scene named \"" + first + "\"");
    return first;
}

// Everything the run needs before its first frame, checked in the order a problem is best reported.
Booted Boot(engine::Application& game, const RunOptions& options, const RunSettings& runSettings,
            const engine::SettingsReader& settings, RunTimings& timings) {
    game.AddSystem(
        std::make_unique<engine::UserSettings>(options.userSettingsFile, runSettings.shipped, runSettings.changes));
    timings.EndPhase("application");
    SeedPrefs(game.store(), options.prefs);  // an unusable data folder is reported now, not mid-game
    timings.EndPhase("store");
    engine::PhysicsWorld::Get();  // and bad physics settings too, not in the first scene's handlers
    timings.EndPhase("physics");

    const std::string first = FirstScene(game, options);
    auto& window =
        game.AddSystem(std::make_unique<engine::WindowSystem>(game, WindowOptionsFrom(settings, options.headless)));
    // Input is read from the first frame on, and a script's bad line is reported before anything runs.
    auto& input = engine::InputSystem::Of(game);
    engine::MenuNavigation::Of(game);
    if (options.inputsFile) input.Play(engine::LoadInputScript(*options.inputsFile));
    timings.EndPhase("window_and_input");
    game::BeginRunReport();
    if (options.level) {
        try {
            game::StartLevelRun(game, *options.level, options.bike);
        } catch (const std::invalid_argument& e) {
            throw StartRefused(e.what());
        }
    } else {
        game.scenes().LoadNow(first);
    }
    timings.EndPhase("scene");
    return {window, input};
}

// Until the player or a signal quits, or the end the command line asked for.
bool RunGoesOn(engine::Application& game, const Booted& booted, const RunOptions& options, double until) {
    return !game.quitRequested() && !stopRequested && game.time().realtime + 1e-9 < until &&
           !(options.untilScriptEnd && booted.input.scriptFinished()) &&
           !(options.untilRunEnd && game::RunReached(*options.untilRunEnd));
}

// One frame after another: drawn when a window shows them or a screenshot is due, paced to the display
// in a window, as fast as the machine allows headless.
void Loop(engine::Application& game, const Booted& booted, const RunOptions& options, double headlessFrameTime,
          RunTimings& timings) {
    // Headless with a screenshot and no end time: the screenshot ends the run.
    const bool endAfterScreenshot = options.headless && options.screenshotPath && !options.untilSeconds;
    bool screenshotTaken = false;
    const double until = options.untilSeconds.value_or(options.untilRunEnd ? kLongestRunToAnEnd : 1e300);
    auto frameStart = std::chrono::steady_clock::now();
    double delta = options.headless ? headlessFrameTime : 0.0;
    engine::WindowSystem& window = booted.window;
    while (RunGoesOn(game, booted, options, until)) {
        if (options.headless)
            window.SetDrawing(options.screenshotPath && !screenshotTaken &&
                              game.time().realtime + kScreenshotLead >= options.screenshotAt);
        timings.BeginFrame();
        game.Step(delta);
        timings.EndFrame(window.drawing() ? &window.renderer().stats().drawCalls : nullptr);
        if (options.screenshotPath && !screenshotTaken && game.time().realtime + 1e-9 >= options.screenshotAt) {
            window.renderer().CaptureFrame().SavePng(*options.screenshotPath);
            screenshotTaken = true;
            spdlog::info("screenshot at {:.3f} s: {}", game.time().realtime, options.screenshotPath->string());
            if (endAfterScreenshot) break;
        }
        if (!options.headless) {
            std::this_thread::sleep_until(frameStart + kShortestWindowedFrame);
            const auto now = std::chrono::steady_clock::now();
            delta = std::chrono::duration<double>(now - frameStart).count();
            frameStart = now;
        }
    }
}

// The report of the run, when one was asked for.
void Finish(engine::Application& game, const RunOptions& options, std::chrono::steady_clock::time_point wallStart,
            const RunTimings& timings) {
    RunOutcome outcome;
    outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    outcome.quit = game.quitRequested() || stopRequested;
    if (options.reportPath) {
        nlohmann::json report = BuildReport(game, outcome);
        timings.Describe(report);
        WriteReport(report, *options.reportPath);
    }
}

void Play(const RunOptions& options, RunTimings& timings) {
    const RunSettings runSettings = ReadRunSettings(options);
    const engine::AppOptions appOptions = AppOptionsFor(options, runSettings);
    const engine::SettingsReader settings = engine::SettingsOf(appOptions.settings);
    engine::Debug::SetEnabled(DebugLogFrom(settings));
    timings.EndPhase("settings");

    const auto wallStart = std::chrono::steady_clock::now();
    engine::Application game(appOptions);
    const Booted booted = Boot(game, options, runSettings, settings, timings);
    Loop(game, booted, options, appOptions.headlessFrameTime, timings);
    Finish(game, options, wallStart, timings);
}

int Failed(const std::string& why, int status) {
    std::cerr << "stuntbike: " << why << "\n";
    return status;
}

}  // namespace

int Run(const RunOptions& options) {
    RunTimings timings;
    StartLogging(options);
    timings.EndPhase("logging");
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    // The one place a failure becomes the exit status: 2 for what the content, the settings or the
    // command line got wrong, 1 for what this machine could not do (an unusable data folder, a file
    // it cannot write).
    try {
        Play(options, timings);
    } catch (const engine::ContentError& e) {
        return Failed(e.what(), 2);
    } catch (const StartRefused& e) {
        return Failed(e.what(), 2);
    } catch (const engine::InputScriptError& e) {
        return Failed(std::string("--inputs: ") + e.what(), 2);
    } catch (const std::exception& e) {
        return Failed(e.what(), 1);
    }
    return 0;
}

}  // namespace app
