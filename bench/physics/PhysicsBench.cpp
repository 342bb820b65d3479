#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "RideScene.h"
#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/Meaning.h"

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::filesystem::path scratchFolder() {
    auto dir = std::filesystem::temp_directory_path() / "stuntbike-bench-physics";
    std::filesystem::create_directories(dir);
    return dir;
}

// One fixed step of the ride scene; the layer's own cost (field and transform
// sync, motion rules, callback dispatch) is the step less Bullet's stepping.
void RideStep(benchmark::State& state) {
    engine::AppOptions options;
    options.contentDir = STUNTBIKE_CONTENT_DIR;
    options.dataDir = scratchFolder();
    engine::Application app(options);
    bench_physics::RideScene scene;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    for (int i = 0; i < 100; ++i) {
        scene.Drive();
        world.FixedStep(0.02f);
    }
    std::vector<double> totals, solver, drifts;
    float drift = 0;
    for (auto _ : state) {
        scene.Drive();
        const engine::PhysicsProfile before = world.profile();
        world.FixedStep(0.02f);
        const engine::PhysicsProfile& after = world.profile();
        totals.push_back(after.totalSeconds - before.totalSeconds);
        solver.push_back(after.solverSeconds - before.solverSeconds);
        state.SetIterationTime(totals.back());
        drift = std::max(drift, scene.AxleDrift());
        drifts.push_back(scene.AxleDrift());
    }
    std::vector<double> layer(totals.size());
    for (size_t i = 0; i < totals.size(); ++i) layer[i] = totals[i] - solver[i];
    const double bulletMedian = median(solver);
    state.counters["step_median_us"] = median(totals) * 1e6;
    state.counters["bullet_median_us"] = bulletMedian * 1e6;
    state.counters["layer_median_us"] = median(layer) * 1e6;
    state.counters["layer_pct"] = bulletMedian > 0 ? 100 * median(layer) / bulletMedian : 0;
    state.counters["axle_drift_max_m"] = drift;
    state.counters["axle_drift_median_m"] = median(drifts);
}
BENCHMARK(RideStep)->Name("Physics/RideStep")->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool rideStepMeaning = bench_support::Meaning(
    "Physics/RideStep",
    "one fixed step of the physics ride scene; the counters split the layer's own cost from Bullet's "
    "stepping");

}  // namespace
