// Frame cost of the renderer on the showcase scene grown to 2,000 meshes at
// 1280x720 off screen, and the time from process start to the first drawn frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/window/WindowSystem.h"
#include "support/GameProcess.h"
#include "support/Meaning.h"

namespace {

constexpr int kMeshes = 2000;

// The showcase plus crates, balls and drums in rows behind it, up to kMeshes renderers.
struct ShowcaseScene {
    // Mesa's no-op driver takes the GL calls and draws nothing, so the timing holds the engine's
    // own work and the driver's call overhead, not software rasterisation (which a GPU does).
    // Mesa keeps its first driver for the process: this must be the binary's first GL user.
    ShowcaseScene() {
        setenv("GALLIUM_NOOP", "1", 1);
        options.contentDir = STUNTBIKE_CONTENT_DIR;
        options.dataDir = std::filesystem::temp_directory_path() / "stuntbike-render-bench";
        app = std::make_unique<engine::Application>(options);
        window = &app->AddSystem(
            std::make_unique<engine::WindowSystem>(*app, engine::WindowOptions{"bench", 1280, 720, false, true}));
        unsetenv("GALLIUM_NOOP");
        app->scenes().LoadNow("showcase");
        const engine::PrimitiveMesh shapes[] = {engine::PrimitiveMesh::Box, engine::PrimitiveMesh::Sphere,
                                                engine::PrimitiveMesh::Cylinder};
        for (int i = static_cast<int>(engine::MeshRenderer::enabledRenderers().size()); i < kMeshes; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Filler");
            object->transform()->SetPosition({static_cast<float>(i % 50) - 25.0f, 0.4f + static_cast<float>(i % 3),
                                              6.0f + static_cast<float>(i / 50) * 1.5f});
            object->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
            auto* renderer = object->AddComponent<engine::MeshRenderer>();
            renderer->mesh = shapes[i % 3];
            renderer->material.color = engine::Color{0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.6f, 1};
        }
        app->RunFrames(3);  // uploads and caches are warm
    }
    engine::AppOptions options;
    std::unique_ptr<engine::Application> app;
    engine::WindowSystem* window = nullptr;
};

// Time the main thread spends on a frame: traversal, batching and GL submission.
void BM_ShowcaseFrame(benchmark::State& state) {
    ShowcaseScene scene;
    engine::Renderer& renderer = scene.window->renderer();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer.DrawFrame(1280, 720);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["meshes"] = static_cast<double>(engine::MeshRenderer::enabledRenderers().size());
    state.counters["instances_drawn"] = renderer.stats().meshInstances;
    state.counters["shadow_casters"] = renderer.stats().shadowCasters;
}
BENCHMARK(BM_ShowcaseFrame)
    ->Name("Render/ShowcaseFrame2000")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
[[maybe_unused]] const bool showcaseMeaning = bench_support::Meaning(
    "Render/ShowcaseFrame2000",
    "main-thread time of one 1280x720 frame of the showcase grown to 2,000 meshes, on Mesa's no-op driver "
    "(traversal, batching, GL submission; no rasterising)");

// The game binary from start to the end of its first drawn frame: the GL context, shaders and uploads.
void BM_StartToFirstFrame(benchmark::State& state) {
    const std::string picture = (std::filesystem::temp_directory_path() / "stuntbike-first-frame.png").string();
    for (auto _ : state) {
        const auto run = bench_support::RunGame({"--headless", "--level", "1", "--screenshot", picture, "--at", "0"});
        if (!run) return state.SkipWithError("the game did not run");
        if (run->report.value("draw_calls", 0) <= 0) return state.SkipWithError("the first frame drew nothing");
        state.SetIterationTime(run->report["startup_ms"]["total"].get<double>() / 1e3);
        state.counters["child_cpu_ms"] = run->cpuSeconds * 1e3;
        state.counters["draw_calls"] = run->report["draw_calls"];
    }
}
BENCHMARK(BM_StartToFirstFrame)
    ->Name("Render/StartToFirstFrame")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
[[maybe_unused]] const bool firstFrameMeaning = bench_support::Meaning(
    "Render/StartToFirstFrame",
    "headless level 1 with --screenshot --at 0: process start to the end of the first drawn frame, its drawing "
    "finished (startup_ms.total of the report), so the GL context, shaders and uploads count; the level fades in "
    "from black, so that frame draws the overlays alone. child_cpu_ms is the child's CPU time. Goal <= 150 ms");

}  // namespace
