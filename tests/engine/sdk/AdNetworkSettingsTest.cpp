#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ContentError.h"
#include "engine/core/Settings.h"
#include "engine/sdk/AdNetworkSettings.h"

using engine::sdk::AdNetworkSettings;

namespace {

AdNetworkSettings Read(const nlohmann::json& settings) {
    return AdNetworkSettings::From(engine::SettingsOf(settings).Object("adNetwork"));
}

}  // namespace

TEST(AdNetworkSettings, UnitsStartFromTheDefaultUnit) {
    const auto settings = Read(nlohmann::json::parse(R"({"adNetwork": {
        "units": {"u": {"fill": "fail"}},
        "defaultUnit": {"latency": 0.05, "error": "Network error.", "errorCode": 2}}})"));
    EXPECT_EQ(settings.unit("u").fills, std::vector<double>{0.0});
    EXPECT_EQ(settings.unit("u").latency, 0.05);
    EXPECT_EQ(settings.unit("u").error.ToString(),
              "Code: 2, Message: Network error., Domain: com.google.android.gms.ads");
    EXPECT_EQ(settings.unit("other").fills, std::vector<double>{1.0});
}

TEST(AdNetworkSettings, ReadsTheAdapterMap) {
    const auto settings = Read(nlohmann::json::parse(R"({"adNetwork": {"adapters": {
        "a.MobileAds": {"state": "Ready", "latencyMillis": 30},
        "b.Other": {"state": "NotReady", "description": "Timeout."}}}})"));
    const auto& adapters = settings.adapters.adapters;
    EXPECT_EQ(adapters.at("a.MobileAds").state, engine::sdk::AdapterStatus::State::Ready);
    EXPECT_EQ(adapters.at("a.MobileAds").latencyMillis, 30);
    EXPECT_EQ(adapters.at("b.Other").description, "Timeout.");
}

TEST(AdNetworkSettings, NamesTheBadKeyWithoutTheUnitId) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"units": {"ca-app-pub-1234/5678": {"fill": "maybe"}}})", "adNetwork.units....5678.fill"},
        {R"({"units": {"u1234": {"fill": []}}})", "adNetwork.units....1234.fill"},
        {R"({"defaultUnit": {"fill": [1, 2]}})", "adNetwork.defaultUnit.fill[1]"},
        {R"({"defaultUnit": {"latency": -1}})", "adNetwork.defaultUnit.latency"},
        {R"({"defaultUnit": {"show": "sometimes"}})", "adNetwork.defaultUnit.show"},
        {R"({"adapters": {"x": {"state": "Maybe"}}})", "adNetwork.adapters.x.state"},
        {R"({"seed": -3})", "adNetwork.seed"},
        {R"({"colour": "red"})", "adNetwork.colour"},
    };
    for (const auto& [json, key] : cases) {
        try {
            Read({{"adNetwork", nlohmann::json::parse(json)}});
            ADD_FAILURE() << json << " was accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(key)) << json;
            EXPECT_THAT(e.what(), testing::Not(testing::HasSubstr("ca-app-pub"))) << json;
        }
    }
}
