#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/BehaviourList.h"
#include "engine/core/Component.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class ContentLibrary;
class KeyValueStore;
class SceneRegistry;

struct AppOptions {
    std::filesystem::path contentDir;  // scenes, prefabs, levels, settings
    std::filesystem::path dataDir;     // saved progress, logs
    std::filesystem::path cacheDir;    // downloads worth keeping; empty: the data folder
    bool headless = true;
    double headlessFrameTime = 1.0 / 60.0;               // the virtual clock's frame
    nlohmann::json settings = nlohmann::json::object();  // content/settings.json with --config on top
};

// One running game: clock, scenes, behaviours, scheduler and platform
// systems. Exactly one exists at a time; components reach it through current().
class Application {
public:
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;

    static Application& current();
    static bool exists();

    const AppOptions& options() const { return options_; }
    TimeState& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    BehaviourList& behaviours() { return behaviours_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    // Components waiting for their Start.
    std::vector<Ref<Component>>& pendingStarts() { return pendingStarts_; }
    SceneRegistry& scenes() { return *scenes_; }
    ContentLibrary& content() { return *content_; }
    // The saved-progress store, opened in the data folder on first use.
    KeyValueStore& store();

    template <class S>
    S& AddSystem(std::unique_ptr<S> system) {
        S& ref = *system;
        const size_t slot = SlotOf<S>();
        if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
        systemSlots_[slot] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        const size_t slot = SlotOf<S>();
        return slot < systemSlots_.size() ? static_cast<S*>(systemSlots_[slot]) : nullptr;
    }

    // One whole frame; `unscaledDelta` is the real (or virtual) time since the last one.
    void Step(double unscaledDelta);
    // Frames of the headless clock.
    void RunFrames(int count);
    void RunFor(double seconds);

    // Tells the systems a scene was built and woke.
    void SceneLoaded() {
        ForEachSystem([](System& s) { s.SceneLoaded(); });
    }

    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }

private:
    // By index: a system may be added while the others run (one made on first use).
    template <class Fn>
    void ForEachSystem(Fn&& fn) {
        for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
    }
    // A number per system type, handed out on first use: systems are looked up many times a frame,
    // and an index is cheaper than hashing a type.
    static size_t NewSlot();
    template <class S>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }
    void AdvanceClock(double unscaledDelta);
    void RunFixedSteps();

    AppOptions options_;
    TimeState time_;
    Scheduler scheduler_;
    BehaviourList behaviours_;
    MainThreadQueue mainThread_;
    std::vector<Ref<Component>> pendingStarts_;
    std::unique_ptr<ContentLibrary> content_;
    std::unique_ptr<SceneRegistry> scenes_;
    std::unique_ptr<KeyValueStore> store_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> systemSlots_;  // by SlotOf<S>(); null where that type has none
    bool quitRequested_ = false;
};

}  // namespace engine
