#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/System.h"
#include "engine/sdk/AnalyticsLog.h"

namespace engine {
class Application;
}

namespace engine::sdk {

enum class FlurryLogLevel { Verbose, Debug, Info, Warn, Error, Assert };
enum class FlurryGender { Male, Female };
enum class FlurryEventRecordStatus {
    FlurryEventFailed,
    FlurryEventRecorded,
    FlurryEventUniqueCountExceeded,
    FlurryEventParamsCountExceeded,
    FlurryEventLogCountExceeded,
    FlurryEventLoggingDelayed,
    FlurryEventAnalyticsDisabled,
};
std::string_view ToString(FlurryEventRecordStatus status);

using FlurryParameters = std::map<std::string, std::string>;

// The Flurry stand-in of one application: "analytics/flurry.jsonl". A session
// starts only with an API key of 20 upper-case letters and digits, as Flurry
// issues them; the key itself is never written.
class FlurryBackend final : public System {
public:
    explicit FlurryBackend(Application& app) : log_(app, "flurry") {}
    static FlurryBackend& Of(Application& app);  // main thread

    struct Options {
        bool crashReporting = false;
        bool logEnabled = false;
        FlurryLogLevel logLevel = FlurryLogLevel::Warn;
    };
    void Start(const Options& options, std::string_view apiKey);
    bool started() const { return started_; }
    void SetUserProperty(std::string_view name, nlohmann::json value);
    FlurryEventRecordStatus LogEvent(std::string_view name, const FlurryParameters& parameters, bool timed);
    void EndTimedEvent(std::string_view name, const FlurryParameters& parameters);
    AnalyticsLog& log() { return log_; }

private:
    AnalyticsLog log_;
    bool started_ = false;
    std::set<std::string, std::less<>> timedEvents_;
};

// The SDK's calls, on the main thread.
class FlurryAgentBuilder {
public:
    FlurryAgentBuilder& WithCrashReporting(bool on);
    FlurryAgentBuilder& WithLogEnabled(bool on);
    FlurryAgentBuilder& WithLogLevel(FlurryLogLevel level);
    void Build(std::string_view apiKey);

private:
    FlurryBackend::Options options_;
};

class Flurry {
public:
    static void SetAge(int age);
    static void SetGender(FlurryGender gender);
    static void SetReportLocation(bool report);
    static FlurryEventRecordStatus LogEvent(std::string_view name);
    static FlurryEventRecordStatus LogEvent(std::string_view name, const FlurryParameters& parameters,
                                            bool timed = false);
    static void EndTimedEvent(std::string_view name, const FlurryParameters& parameters = {});
    static int GetAgentVersion();
    static std::string GetReleaseVersion();
};

}  // namespace engine::sdk
