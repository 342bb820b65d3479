#include "engine/sdk/AnalyticsSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace engine::sdk {

namespace {

constexpr std::int64_t kLargestQueue = 1 << 24;
constexpr std::int64_t kLargestFile = std::int64_t{1} << 40;

DependencyStatus StatusFrom(const SettingsReader& firebase, DependencyStatus fallback) {
    const std::string name = firebase.Text("dependencyStatus", std::string(ToString(fallback)));
    if (const std::optional<DependencyStatus> status = DependencyStatusNamed(name)) return *status;
    firebase.Fail("dependencyStatus", "expected \"Available\" or another DependencyStatus name, got \"" + name + "\"");
}

}  // namespace

AnalyticsSettings AnalyticsSettings::From(const SettingsReader& analytics) {
    AnalyticsSettings out;
    out.queueCapacity = static_cast<std::size_t>(
        analytics.Int("queueCapacity", static_cast<std::int64_t>(out.queueCapacity), 1, kLargestQueue));
    out.maxFileBytes = static_cast<std::uintmax_t>(
        analytics.Int("maxFileBytes", static_cast<std::int64_t>(out.maxFileBytes), 0, kLargestFile));

    const SettingsReader firebase = analytics.Object("firebase");
    out.firebase.dependencyStatus = StatusFrom(firebase, out.firebase.dependencyStatus);
    out.firebase.checkSeconds = firebase.Number("checkSeconds", out.firebase.checkSeconds, 0, 60);
    firebase.RejectUnknownKeys();

    const SettingsReader gameAnalytics = analytics.Object("gameAnalytics");
    out.gameAnalytics.gameKey = gameAnalytics.Text("gameKey", "");
    out.gameAnalytics.secretKey = gameAnalytics.Text("secretKey", "");
    gameAnalytics.RejectUnknownKeys();

    const SettingsReader flurry = analytics.Object("flurry");
    out.flurry.apiKey = flurry.Text("apiKey", "");
    out.flurry.testEvent = flurry.Text("testEvent", "");
    out.flurry.timedTestEvent = flurry.Text("timedTestEvent", "");
    flurry.RejectUnknownKeys();

    analytics.RejectUnknownKeys();
    return out;
}

AnalyticsSettings AnalyticsSettings::Of(const Application& app) {
    return From(SettingsOf(app.options().settings).Object("analytics"));
}

}  // namespace engine::sdk
