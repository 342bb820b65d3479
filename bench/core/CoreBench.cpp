#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneRegistry.h"
#include "support/Meaning.h"

namespace bench_core {

// A behaviour with empty per-frame and per-step work: what the loop itself costs.
class Idle : public engine::Behaviour {
    ENGINE_COMPONENT(Idle)
public:
    float value = 0;

protected:
    void FixedUpdate() override { benchmark::DoNotOptimize(value); }
    void Update() override { benchmark::DoNotOptimize(value); }
};

ENGINE_REGISTER_COMPONENT(Idle, engine::Behaviour) { t.field("value", &Idle::value); }

namespace {

std::filesystem::path scratchFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("stuntbike-bench-" + name);
    std::filesystem::create_directories(dir);
    return dir;
}

// One frame with exactly one fixed step, 10,000 live behaviours.
void Frame10000Behaviours(benchmark::State& state) {
    engine::AppOptions options;
    options.contentDir = scratchFolder("empty");
    options.dataDir = scratchFolder("data");
    engine::Application app(options);
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("Idle")->AddComponent<Idle>();
    app.Step(0.02);
    for (auto _ : state) app.Step(0.02);
}
BENCHMARK(Frame10000Behaviours)->Name("Core/Frame10000Behaviours")->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool frameBehavioursMeaning = bench_support::Meaning(
    "Core/Frame10000Behaviours", "one frame with one fixed step and 10,000 empty behaviours: the loop's own cost");

// A scene of 5,000 objects in 500 groups, each with a component and a field,
// parsed from its file and built from scratch each time.
void LoadScene5000Objects(benchmark::State& state) {
    const auto content = scratchFolder("scene5000");
    {
        std::filesystem::create_directories(content / "scenes");
        std::ofstream out(content / "scenes" / "Big.json");
        out << "{\"objects\": [\n";
        for (int g = 0; g < 500; ++g) {
            out << (g ? ",\n" : "") << "{\"name\": \"Group" << g << "\", \"position\": [" << g
                << ", 0, 0], \"children\": [";
            for (int i = 0; i < 9; ++i)
                out << (i ? ", " : "") << "{\"name\": \"Item" << i << "\", \"position\": [0, " << i
                    << ", 0], \"components\": [{\"type\": \"Idle\", \"value\": " << i << ".5}]}";
            out << "]}";
        }
        out << "\n]}\n";
    }
    engine::AppOptions options;
    options.contentDir = content;
    options.dataDir = scratchFolder("data");
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<engine::Application>(options);
        state.ResumeTiming();
        app->scenes().LoadNow("Big");
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadScene5000Objects)->Name("Core/LoadScene5000Objects")->Unit(benchmark::kMillisecond);
[[maybe_unused]] const bool loadSceneObjectsMeaning = bench_support::Meaning(
    "Core/LoadScene5000Objects", "parsing and building a scene of 5,000 objects in 500 groups from its file");

}  // namespace
}  // namespace bench_core
