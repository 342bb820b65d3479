#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench_riding {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The practice scene headless, full throttle from half a second in, as a player's first run.
struct PracticeRun {
    explicit PracticeRun(const std::filesystem::path& data) : app(Options(data)) {
        engine::ConfigureLogging(std::nullopt, /*toStderr=*/false);
        engine::InputSystem::Of(app).Play(engine::ParseInputScript("0.5 throttle down"));
        app.scenes().LoadNow("practice");
    }
    static engine::AppOptions Options(const std::filesystem::path& data) {
        engine::AppOptions options;
        options.contentDir = STUNTBIKE_CONTENT_DIR;
        options.dataDir = data;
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

std::filesystem::path DataFolder() {
    auto dir = std::filesystem::temp_directory_path() / "stuntbike-bench-riding";
    std::filesystem::create_directories(dir);
    return dir;
}

// Ten simulated seconds of the practice ride (run-up, kicker, landing), scene load excluded.
void PracticeTenSeconds(benchmark::State& state) {
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        PracticeRun run(DataFolder());
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 600; ++frame) run.app.Step(kFrame);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        simulated += 600 * kFrame;
        if (!RodeWithoutErrors(state)) return;
    }
    state.counters["sim_seconds_per_wall_second"] = simulated / wall;
}
BENCHMARK(PracticeTenSeconds)->Name("Riding/PracticeTenSeconds")->UseManualTime()->Unit(benchmark::kMillisecond);

// One fixed step of the bike with its ragdoll rider on the practice track: the
// physics world's share (every moving body there is the bike's) and the whole frame.
void BikeFixedStep(benchmark::State& state) {
    PracticeRun run(DataFolder());
    for (int frame = 0; frame < 120; ++frame) run.app.Step(kFrame);
    const engine::PhysicsProfile before = engine::PhysicsWorld::Get().profile();
    for (auto _ : state) run.app.Step(0.02);
    if (!RodeWithoutErrors(state)) return;
    const engine::PhysicsProfile& after = engine::PhysicsWorld::Get().profile();
    const double steps = after.steps - before.steps;
    state.counters["physics_us_per_step"] = (after.totalSeconds - before.totalSeconds) / steps * 1e6;
    state.counters["solver_us_per_step"] = (after.solverSeconds - before.solverSeconds) / steps * 1e6;
}
BENCHMARK(BikeFixedStep)->Name("Riding/BikeFixedStep")->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace bench_riding
