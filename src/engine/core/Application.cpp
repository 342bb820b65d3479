#include "engine/core/Application.h"

#include <atomic>

#include <spdlog/spdlog.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Statics.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

namespace {
Application* currentApp = nullptr;
}

Application::Application(AppOptions options) : options_(std::move(options)) {
    if (currentApp) throw std::logic_error("only one Application may exist at a time");
    currentApp = this;
    Statics::ResetAll();
    try {
        content_ = std::make_unique<ContentLibrary>(options_.contentDir);
        scenes_ = std::make_unique<SceneRegistry>(*content_);
    } catch (...) {
        currentApp = nullptr;
        throw;
    }
}

Application::~Application() {
    // Components hear OnDisable/OnDestroy while every system still exists.
    scenes_->UnloadAll();
    systems_.clear();
    if (store_) store_->Save();
    currentApp = nullptr;
}

Application& Application::current() {
    if (!currentApp) throw std::logic_error("no Application is running");
    return *currentApp;
}

bool Application::exists() { return currentApp != nullptr; }

size_t Application::NewSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

KeyValueStore& Application::store() {
    if (!store_) store_ = std::make_unique<KeyValueStore>(options_.dataDir / "prefs.sqlite");
    return *store_;
}

void Application::AdvanceClock(double unscaledDelta) {
    TimeState& t = time_;
    ++t.frameCount;
    t.realtime += unscaledDelta;
    t.unscaledDeltaTime = static_cast<float>(std::min(unscaledDelta, static_cast<double>(Time::maximumDeltaTime)));
    t.unscaledTime += t.unscaledDeltaTime;
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    // Exponential smoothing, as frame-rate displays expect.
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;
}

void Application::RunFixedSteps() {
    TimeState& t = time_;
    // Fixed steps catch the fixed clock up with the game clock; a tiny tolerance
    // keeps float sums from dropping a step that is due.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-7) {
        t.inFixedStep = true;
        behaviours_.ForEach([](Behaviour& b) { Lifecycle::Call(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
        ForEachSystem([&](System& s) { s.FixedStep(t.fixedDeltaTime); });
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = false;
        Lifecycle::RunPendingStarts();
    }
}

void Application::Step(double unscaledDelta) {
    AdvanceClock(unscaledDelta);
    mainThread_.RunPending();
    ForEachSystem([](System& s) { s.BeginFrame(); });
    Lifecycle::RunPendingStarts();
    RunFixedSteps();
    Lifecycle::RunPendingStarts();
    behaviours_.ForEach([](Behaviour& b) { Lifecycle::Call(b, "Update", [&] { b.Update(); }); });
    scheduler_.RunDue(time_);
    behaviours_.ForEach([](Behaviour& b) { Lifecycle::Call(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    scenes_->ProcessDestroys(time_.time);
    scenes_->ProcessRequests();
    ForEachSystem([](System& s) { s.EndFrame(); });
}

void Application::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) Step(options_.headlessFrameTime);
}

void Application::RunFor(double seconds) {
    const double end = time_.realtime + seconds - 1e-9;
    while (time_.realtime < end && !quitRequested_) Step(options_.headlessFrameTime);
}

void Application::SetFocus(bool hasFocus) {
    behaviours_.ForEach(
        [&](Behaviour& b) { Lifecycle::Call(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(hasFocus); }); });
}

void Application::SetPaused(bool paused) {
    behaviours_.ForEach(
        [&](Behaviour& b) { Lifecycle::Call(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
    // The store reaches the disk whenever the game goes to the background.
    if (paused && store_) store_->Save();
}

void Application::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    behaviours_.ForEach([](Behaviour& b) { Lifecycle::Call(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

}  // namespace engine
