#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "ads/AdmobGA_Helper.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/EventLogWriter.h"
#include "engine/sdk/GameAnalytics.h"
#include "support/Meaning.h"

namespace {

namespace fs = std::filesystem;

fs::path scratchFolder(const char* name) {
    auto folder = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// What a frame pays to hand one line to an analytics back end.
void EventLogAppend(benchmark::State& state) {
    const auto folder = scratchFolder("ads-bench-log");
    {
        engine::sdk::EventLogWriter writer(folder / "events.jsonl", 1 << 16);
        for (auto _ : state)
            benchmark::DoNotOptimize(
                writer.Append({{"timestamp", 1.5}, {"kind", "design"}, {"event", "Admob_iAd_Request_H_Ecpm"}}));
        state.counters["dropped"] = static_cast<double>(writer.dropped());
    }
    fs::remove_all(folder);
}
BENCHMARK(EventLogAppend)->Name("Ads/EventLogAppend");
[[maybe_unused]] const bool eventLogAppendMeaning =
    bench_support::Meaning("Ads/EventLogAppend", "what a frame pays to hand one line to an analytics back end");

// One reported ad step: its name looked up, sent to GameAnalytics and Firebase.
void ReportAdStep(benchmark::State& state) {
    const auto folder = scratchFolder("ads-bench-step");
    {
        engine::AppOptions options;
        options.contentDir = folder;
        options.dataDir = folder;
        options.settings = {
            {"analytics", {{"queueCapacity", 1 << 16}, {"gameAnalytics", {{"gameKey", "g"}, {"secretKey", "s"}}}}}};
        engine::Application app(options);
        engine::Debug::SetEnabled(false);
        engine::sdk::GameAnalytics::Initialize();
        for (auto _ : state) game::AdmobGA_Helper::GA_Log(game::AdmobGAEvents::LoadInterstitialHighAd);
        engine::Debug::SetEnabled(true);
    }
    fs::remove_all(folder);
}
BENCHMARK(ReportAdStep)->Name("Ads/ReportAdStep");
[[maybe_unused]] const bool reportAdStepMeaning = bench_support::Meaning(
    "Ads/ReportAdStep", "one reported ad step: its name looked up, sent to GameAnalytics and Firebase");

}  // namespace
