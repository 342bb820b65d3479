#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/System.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/TimerThread.h"

namespace engine {
class Application;
}

namespace engine::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view ToString(DependencyStatus status);
// The status of that name; nothing for a name no status has.
std::optional<DependencyStatus> DependencyStatusNamed(std::string_view name);

struct FirebaseParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// The Firebase stand-in of one application: the dependency check on a thread
// of its own, and events in "analytics/firebase.jsonl". The check's answer is
// the setting "analytics.firebase.dependencyStatus" (default "Available"),
// after "analytics.firebase.checkSeconds".
class FirebaseBackend final : public System {
public:
    explicit FirebaseBackend(Application& app);
    static FirebaseBackend& Of(Application& app);  // main thread

    void CheckDependencies(std::function<void(DependencyStatus)> onMainThread);
    void SetCollectionEnabled(bool enabled);
    void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters);
    AnalyticsLog& log() { return log_; }
    // The names of the events logged since start-up, oldest first (for run reports).
    const std::vector<std::string>& eventNames() const { return eventNames_; }

    void BeginFrame() override;

private:
    Application& app_;
    AnalyticsLog log_;
    TimerThread thread_{"firebase"};
    bool collectionEnabled_ = true;
    std::vector<std::string> eventNames_;
};

// The SDK's calls, on the main thread.
class FirebaseApp {
public:
    // Checks on Firebase's own thread; the continuation runs on the main thread
    // at the frame after the answer.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
};

class FirebaseAnalytics {
public:
    static void SetAnalyticsCollectionEnabled(bool enabled);
    // Names as Firebase takes them: a letter, then letters, digits or '_', at
    // most 40; others are refused with a warning, as Firebase drops them.
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters);
};

}  // namespace engine::sdk
