#include "engine/sdk/AnalyticsLog.h"

#include "engine/core/Application.h"
#include "engine/sdk/AnalyticsSettings.h"

namespace engine::sdk {

AnalyticsLog::AnalyticsLog(Application& app, std::string_view name)
    : AnalyticsLog(app, name, AnalyticsSettings::Of(app)) {}

AnalyticsLog::AnalyticsLog(Application& app, std::string_view name, const AnalyticsSettings& settings)
    : app_(app),
      writer_(app.options().dataDir / "analytics" / (std::string(name) + ".jsonl"), settings.queueCapacity,
              settings.maxFileBytes) {}

void AnalyticsLog::Record(std::string_view kind, std::string_view event, nlohmann::json params) {
    writer_.Append(
        {{"timestamp", app_.time().realtime}, {"kind", kind}, {"event", event}, {"params", std::move(params)}});
}

}  // namespace engine::sdk
