#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/sdk/EventLogWriter.h"

namespace engine {
class Application;
}

namespace engine::sdk {

struct AnalyticsSettings;

// One analytics back end's file, "analytics/<name>.jsonl" in the data folder.
// Each line: {"timestamp": seconds of the application's real-time clock,
// "kind": what the SDK was asked, "event": name, "params": {...}}. The queue's
// size is the setting "analytics.queueCapacity"; past "analytics.maxFileBytes"
// the file is rotated, keeping the newest lines.
class AnalyticsLog {
public:
    AnalyticsLog(Application& app, std::string_view name);

    void Record(std::string_view kind, std::string_view event, nlohmann::json params = nlohmann::json::object());
    EventLogWriter& writer() { return writer_; }

private:
    AnalyticsLog(Application& app, std::string_view name, const AnalyticsSettings& settings);

    Application& app_;
    EventLogWriter writer_;
};

}  // namespace engine::sdk
