#include "engine/sdk/AnalyticsLog.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace engine::sdk {

namespace {

constexpr size_t kDefaultCapacity = 4096;
constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

size_t capacity(const Application& app) {
    const auto& analytics = SettingsObject(app.options().settings, "analytics");
    const auto value = analytics.value("queueCapacity", kDefaultCapacity);
    return value > 0 ? value : kDefaultCapacity;
}

std::uintmax_t maxBytes(const Application& app) {
    return SettingsObject(app.options().settings, "analytics").value("maxFileBytes", kDefaultMaxBytes);
}

}  // namespace

AnalyticsLog::AnalyticsLog(Application& app, std::string_view name)
    : app_(app),
      writer_(app.options().dataDir / "analytics" / (std::string(name) + ".jsonl"), capacity(app), maxBytes(app)) {}

void AnalyticsLog::Record(std::string_view kind, std::string_view event, nlohmann::json params) {
    writer_.Append({{"timestamp", app_.time().realtime}, {"kind", kind}, {"event", event}, {"params", std::move(params)}});
}

const nlohmann::json& AnalyticsSettings(const Application& app, std::string_view backend) {
    return SettingsObject(SettingsObject(app.options().settings, "analytics"), backend);
}

}  // namespace engine::sdk
