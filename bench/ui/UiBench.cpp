#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "support/Meaning.h"

namespace {

// A busy screen: rows of panels, each with an image, a button and a two-line label.
class Hud {
public:
    explicit Hud(int panels) : app_(Options()) {
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        for (int i = 0; i < panels; ++i) {
            engine::GameObject* panel = Add(canvas_, "Panel" + std::to_string(i));
            auto* rect = panel->GetComponent<engine::RectTransform>();
            rect->anchorMin = rect->anchorMax = {0, 1};
            rect->anchoredPosition = {static_cast<float>(60 + (i % 10) * 120), static_cast<float>(-60 - (i / 10) * 90)};
            engine::GameObject* button = Add(panel, "Button");
            button->AddComponent<engine::Button>();
            auto* text = Add(button, "Label")->AddComponent<engine::Text>();
            text->text = "Level " + std::to_string(i + 1) + " best 01:23";
            text->fontSize = 18;
            text->alignment = engine::TextAnchor::MiddleCenter;
        }
    }

    engine::Canvas& canvas() { return *canvas_->GetComponent<engine::Canvas>(); }

private:
    static engine::AppOptions Options() {
        engine::AppOptions o;
        o.contentDir = STUNTBIKE_CONTENT_DIR;
        o.dataDir = std::filesystem::temp_directory_path();
        return o;
    }
    static engine::GameObject* Add(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        object->AddComponent<engine::UIImage>();
        return object;
    }

    engine::Application app_;
    engine::GameObject* canvas_ = nullptr;
};

// Layout and quads of a whole canvas, as the renderer asks for them each frame.
void BM_CanvasBuild(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    engine::OverlayDrawList list;
    for (auto _ : state) {
        list.Clear();
        hud.canvas().BuildOverlay(list, {1280, 720});
        benchmark::DoNotOptimize(list.quads().data());
    }
    state.counters["quads"] = static_cast<double>(list.quads().size());
}
BENCHMARK(BM_CanvasBuild)->Name("UI/CanvasBuild")->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool canvasBuildMeaning = bench_support::Meaning(
    "UI/CanvasBuild",
    "layout and quads of a whole canvas of N rows of panels (image, button, two-line label), as the "
    "renderer asks each frame");

// The hit test of one press.
void BM_RaycastTop(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    auto& events = engine::EventSystem::Of(engine::Application::current());
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastTop({640, 360}));
}
BENCHMARK(BM_RaycastTop)->Name("UI/RaycastTop")->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool raycastTopMeaning =
    bench_support::Meaning("UI/RaycastTop", "the hit test of one press on a canvas of N rows of panels");

void BM_ParseInputScript(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += std::to_string(i * 0.1) + (i % 2 ? " throttle up\n" : " throttle down\n") + std::to_string(i * 0.1) +
                " tap 640 360\n";
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseInputScript(text));
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ParseInputScript)->Name("Input/ParseScript")->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const bool parseScriptMeaning =
    bench_support::Meaning("Input/ParseScript", "parsing a typical input script");

}  // namespace
