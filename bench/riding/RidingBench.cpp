#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Settings.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "level/LevelRun.h"
#include "support/DataFolder.h"
#include "support/GameProcess.h"
#include "support/Meaning.h"

namespace bench_riding {

namespace {

using bench_support::Meaning;

constexpr double kFrame = 1.0 / 60.0;

// This thread's CPU time: unlike wall time, a busy machine does not inflate it.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string ReadDemo(const std::string& name) {
    std::ifstream in(bench_support::ContentFile("levels/demo/" + name + ".inputs"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh headless application playing one shipped demo script: the practice ride, or level N (N > 0).
struct DemoRun {
    DemoRun(const std::string& demo, int level) : app(Options()) {
        engine::ConfigureLogging(std::nullopt, /*toStderr=*/false);
        engine::InputSystem::Of(app).Play(engine::ParseInputScript(ReadDemo(demo)));
        if (level > 0)
            game::StartLevelRun(app, level, std::nullopt);
        else
            app.scenes().LoadNow("practice");
    }
    static engine::AppOptions Options() {
        engine::AppOptions options;
        options.contentDir = STUNTBIKE_CONTENT_DIR;
        options.dataDir = bench_support::DataFolderWithoutProgress("stuntbike-bench-riding");
        // The shipped settings, as the game starts with: the lessons and bindings the demos rely on.
        options.settings = engine::LoadSettings(options.contentDir, std::nullopt);
        return options;
    }
    engine::Application app;
};

// A ride that logged an error (a respawn that failed, say) times the wrong thing.
bool RodeWithoutErrors(benchmark::State& state) {
    const auto errors = engine::LoggedErrors();
    if (!errors.empty()) state.SkipWithError(("the ride logged: " + errors.front()).c_str());
    return errors.empty();
}

// Ten simulated seconds of the practice flip demo (run-up, kicker, back flip, landing, riding on), load excluded.
void PracticeTenSeconds(benchmark::State& state) {
    double simulated = 0.0, wall = 0.0, cpu = 0.0;
    for (auto _ : state) {
        DemoRun run("practice_flip", 0);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        for (int frame = 0; frame < 600; ++frame) run.app.Step(kFrame);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        cpu += ThreadCpuSeconds() - cpuStart;
        wall += seconds;
        simulated += 600 * kFrame;
        if (!RodeWithoutErrors(state)) return;
    }
    state.counters["sim_seconds_per_wall_second"] = simulated / wall;
    state.counters["sim_seconds_per_cpu_second"] = simulated / cpu;
}
BENCHMARK(PracticeTenSeconds)->Name("Riding/PracticeTenSeconds")->UseManualTime()->Unit(benchmark::kMillisecond);
[[maybe_unused]] const bool practiceMeaning =
    Meaning("Riding/PracticeTenSeconds",
            "10 s of the practice flip demo in process, scene load excluded; sim_seconds_per_wall_second is the "
            "steady speed against real time (goal >= 400); sim_seconds_per_cpu_second the same on CPU time, "
            "which a busy machine does not inflate");

// Level N's demo from its first frame to the finish, load excluded: the steady speed of a level run.
void LevelSteadyState(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double simulated = 0.0, wall = 0.0, cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        DemoRun run(fmt::format("level{:02}", level), level);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const double began = run.app.time().realtime;
        while (!game::RunReached("finish") && run.app.time().realtime - began < 300.0) run.app.Step(kFrame);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        cpu += ThreadCpuSeconds() - cpuStart;
        wall += seconds;
        simulated += run.app.time().realtime - began;
        if (!game::RunReached("finish")) return state.SkipWithError("the demo did not finish its level");
        if (!RodeWithoutErrors(state)) return;
    }
    state.counters["sim_seconds_per_wall_second"] = simulated / wall;
    state.counters["sim_seconds_per_cpu_second"] = simulated / cpu;
}
BENCHMARK(LevelSteadyState)
    ->Name("Riding/LevelSteadyState")
    ->DenseRange(1, 35)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
[[maybe_unused]] const bool levelMeaning =
    Meaning("Riding/LevelSteadyState/N",
            "level N's demo in process from its first frame to the finish, load excluded; sim_seconds_per_wall_second "
            "is the steady speed against real time (goal >= 400); sim_seconds_per_cpu_second the same on CPU time, "
            "which a busy machine does not inflate");

// One fixed step of the bike with its ragdoll rider on the practice run-up, always in the same
// stretch of a clean ride (a fresh ride every 100 steps, before the kicker): the physics world's
// share (every moving body there is the bike's) and the whole frame.
void BikeFixedStep(benchmark::State& state) {
    constexpr int kWarmFrames = 60, kStepsPerRide = 100;
    std::optional<DemoRun> run;
    engine::PhysicsProfile before{};
    double physicsSeconds = 0.0, solverSeconds = 0.0, steps = 0.0;
    auto finishRide = [&] {
        const engine::PhysicsProfile& after = engine::PhysicsWorld::Get().profile();
        physicsSeconds += after.totalSeconds - before.totalSeconds;
        solverSeconds += after.solverSeconds - before.solverSeconds;
        steps += static_cast<double>(after.steps - before.steps);
    };
    int stepsThisRide = kStepsPerRide;
    for (auto _ : state) {
        if (stepsThisRide == kStepsPerRide) {
            state.PauseTiming();
            if (run) finishRide();
            run.reset();
            run.emplace("practice_throttle", 0);
            for (int frame = 0; frame < kWarmFrames; ++frame) run->app.Step(kFrame);
            before = engine::PhysicsWorld::Get().profile();
            stepsThisRide = 0;
            state.ResumeTiming();
        }
        run->app.Step(0.02);
        ++stepsThisRide;
    }
    finishRide();
    if (!RodeWithoutErrors(state)) return;
    state.counters["physics_us_per_step"] = physicsSeconds / steps * 1e6;
    state.counters["solver_us_per_step"] = solverSeconds / steps * 1e6;
}
BENCHMARK(BikeFixedStep)->Name("Riding/BikeFixedStep")->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool stepMeaning =
    Meaning("Riding/BikeFixedStep",
            "one 0.02 s frame of the bike on the flat practice run-up (a fresh ride every 100 steps); counters: the "
            "physics step and its solver per fixed step");

}  // namespace

}  // namespace bench_riding
