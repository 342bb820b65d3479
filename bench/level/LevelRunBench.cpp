// The game binary run as a player or CI runs it: start-up to the first simulated frame, a demo
// played from start to finish (speed against real time, and memory), measured from outside.
#include <benchmark/benchmark.h>

#include <string>

#include "support/GameProcess.h"
#include "support/Meaning.h"

namespace {

using bench_support::GameProcess;
using bench_support::Meaning;

// Reports the start-up phases of the report as counters, in milliseconds.
void CountStartup(benchmark::State& state, const GameProcess& run) {
    const nlohmann::json& phases = run.report["startup_ms"]["phases"];
    for (auto phase = phases.begin(); phase != phases.end(); ++phase) {
        const std::string name = phase.key() + "_ms";
        state.counters[name] = phase.value().get<double>();
    }
    state.counters["child_cpu_ms"] = run.cpuSeconds * 1e3;
    state.counters["max_rss_mb"] = run.maxRssMb;
}

void StartToFirstSimulatedFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto run = bench_support::RunGame({"--headless", "--level", "1", "--until", "0.01"});
        if (!run) return state.SkipWithError("the game did not run");
        state.SetIterationTime(run->report["startup_ms"]["total"].get<double>() / 1e3);
        CountStartup(state, *run);
    }
}
BENCHMARK(StartToFirstSimulatedFrame)
    ->Name("Level/StartToFirstSimulatedFrame")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
[[maybe_unused]] const bool startMeaning = Meaning(
    "Level/StartToFirstSimulatedFrame",
    "headless level 1: process start to the end of its first frame (the report's startup_ms.total: CPU time "
    "before main plus wall time after); counters are the phases, the child's CPU and peak memory. Goal <= 50 ms");

void WholeRun(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::string script = bench_support::ContentFile("levels/demo/level0" + std::to_string(level) + ".inputs");
    double simulated = 0.0, wall = 0.0, cpu = 0.0, rss = 0.0;
    for (auto _ : state) {
        const auto run = bench_support::RunGame(
            {"--headless", "--level", std::to_string(level), "--inputs", script, "--until", "finish"});
        if (!run) return state.SkipWithError("the game did not run");
        if (run->report.value("outcome", std::string()) != "finished")
            return state.SkipWithError("the demo did not finish its level");
        state.SetIterationTime(run->wallSeconds);
        simulated += run->report["sim_seconds"].get<double>();
        wall += run->wallSeconds;
        cpu += run->cpuSeconds;
        rss = std::max(rss, run->maxRssMb);
    }
    state.counters["times_real_time"] = simulated / wall;
    state.counters["times_real_time_on_cpu"] = simulated / cpu;
    state.counters["max_rss_mb"] = rss;
}
BENCHMARK(WholeRun)
    ->Name("Level/WholeRun")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
[[maybe_unused]] const bool wholeMeaning =
    Meaning("Level/WholeRun/N",
            "level N's demo headless, from process start to its exit at the finish: times_real_time is simulated "
            "seconds per wall second (goal >= 150; times_real_time_on_cpu per second of the child's CPU), "
            "max_rss_mb the peak resident memory (goal <= 70)");

}  // namespace
