#include "support/SdkTestApp.h"

#include "engine/sdk/EventLogWriter.h"
#include "engine/sdk/Firebase.h"
#include "engine/sdk/Flurry.h"
#include "engine/sdk/GameAnalytics.h"

namespace testing_support {

SdkTestApp::SdkTestApp(nlohmann::json settings, std::filesystem::path contentDir)
    : test_(std::move(contentDir), std::move(settings)) {}

std::vector<nlohmann::json> SdkTestApp::Lines(const std::string& backend) {
    engine::Application& a = app();
    if (backend == "firebase") engine::sdk::FirebaseBackend::Of(a).log().writer().Flush();
    if (backend == "gameanalytics") engine::sdk::GameAnalyticsBackend::Of(a).log().writer().Flush();
    if (backend == "flurry") engine::sdk::FlurryBackend::Of(a).log().writer().Flush();
    return engine::sdk::ReadEventLog(dataDir() / "analytics" / (backend + ".jsonl"));
}

std::vector<std::string> SdkTestApp::Events(const std::string& backend, const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& line : Lines(backend))
        if (line["kind"] == kind) out.push_back(line["event"]);
    return out;
}

}  // namespace testing_support
