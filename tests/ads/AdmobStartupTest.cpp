/*
 * Checks how the ad manager starts: the statuses before it exists, what its waking does, and which
 * ads it requests once the simulated network has answered. Most tests prepare settings, create the
 * app and the manager, and run frames before they look, because the requests depend on the adapter
 * states and unit ids given in the settings. Results are read from the network's request list, the
 * captured log and the analytics events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/DeviceInfo.h"

using ads_testing::AdsScene;
using game::AdLoadingStatus;
using game::MediationHandler;
using testing::ElementsAre;

// Only the app exists here, with empty settings and no manager, so the static fields are read as
// they stand before any waking.
TEST(AdmobStartup, BeforeAnyHandlerWakesEveryStatusIsNotLoadedAndAdsAreOff) {
    testing_support::SdkTestApp app(nlohmann::json::object());
    for (auto* status : {&MediationHandler::iAdStatus, &MediationHandler::smallBannerStatus,
                         &MediationHandler::smallAdaptiveBannerStatus, &MediationHandler::smallSmartBannerStatus,
                         &MediationHandler::mediumBannerStatus, &MediationHandler::vAdStatus,
                         &MediationHandler::rAdStatus, &MediationHandler::riAdStatus})
        EXPECT_EQ(status->get(), AdLoadingStatus::NotLoaded);
    EXPECT_EQ(MediationHandler::adsStatus, game::AdType::NOAds);
}

TEST(AdmobStartup, WakesKeepsTheScreenOnSurvivesSceneLoadsAndRequestsTheFirstAdsInOrder) {
    AdsScene scene;
    EXPECT_EQ(engine::sdk::DeviceInfo::sleepTimeout(), engine::sdk::SleepTimeout::NeverSleep);
    // Being in the persistent scene is what carries the manager over a scene load; no load is run
    // here.
    EXPECT_EQ(scene.manager->gameObject()->scene(), &scene.app->scenes().persistent());
    EXPECT_TRUE(scene.log.Contains("QZ >> System Memory is greater than 1024, Showing Ads"));
    scene.Start();
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:Initialized"));
    EXPECT_TRUE(scene.log.Contains("QZ >> Adapter: com.google.android.gms.ads.MobileAds is initialized."));
    EXPECT_TRUE(scene.manager->isAdmobInitialized);
    EXPECT_TRUE(scene.manager->isAdmobBannerInitialized);
    EXPECT_THAT(scene.Requests(""), ElementsAre("rad-H", "banner-H", "mrec-H", "iad-H"));
    const auto events = scene.NewEvents();
    // Guards the two indexed reads below, which would be out of range on a shorter list.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "Admob_Initializing");
    EXPECT_EQ(events[1], "Admob_Initialized");
    EXPECT_EQ(scene.app.Events("firebase", "event")[0], "Admob_Initializing") << "ad steps reach Firebase as well";
    EXPECT_TRUE(scene.log.Contains("event Is:: Admob_Initializing"));
}

TEST(AdmobStartup, TheTestSwitchPicksTheTestUnits) {
    nlohmann::json test = ads_testing::AdsSettings()["ads"]["live"];
    // The live ids stay in the settings, so a request without the "test-" prefix would show that
    // the wrong set was read.
    for (auto& [key, unit] : test.items()) unit = "test-" + unit.get<std::string>();
    AdsScene scene(nlohmann::json::object(), {{"ads", {{"enableTestAds", true}, {"test", test}}}});
    scene.Start();
    EXPECT_THAT(scene.Requests(""), ElementsAre("test-rad-H", "test-banner-H", "test-mrec-H", "test-iad-H"));
}

struct AdapterCase {
    const char* name;
    nlohmann::json adapters;
    std::vector<std::string> requests;
};

// Each case replaces the adapter list and gets an app of its own. Without a Ready adapter that the
// manager accepts, just the two banner requests go out.
TEST(AdmobStartup, FullScreenAdsNeedTheNetworksOwnAdapterReadyBannersDoNot) {
    const std::vector<std::string> all{"rad-H", "banner-H", "mrec-H", "iad-H"}, bannersOnly{"banner-H", "mrec-H"};
    const AdapterCase cases[] = {
        {"own adapter", {{"com.google.android.gms.ads.MobileAds", {{"state", "Ready"}}}}, all},
        {"example adapter", {{"com.example.ExampleClass", {{"state", "Ready"}}}}, all},
        {"own adapter not ready", {{"com.google.android.gms.ads.MobileAds", {{"state", "NotReady"}}}}, bannersOnly},
        {"only a mediation adapter", {{"com.google.ads.mediation.Other", {{"state", "Ready"}}}}, bannersOnly},
    };
    for (const auto& c : cases) {
        auto settings = ads_testing::AdsSettings();
        settings["adNetwork"]["adapters"] = c.adapters;
        testing_support::SdkTestApp app(settings);
        auto* manager = engine::GameObject::Create("Ads")->AddComponent<game::AdmobAdsManager>();
        app->RunFrames(8);
        EXPECT_EQ(engine::sdk::AdNetwork::Current()->loadRequests(), c.requests) << c.name;
        manager->ShowInterstitial();
        manager->ShowSmallBanner(game::AdPosition::Top);
        const bool started = c.requests == all;
        // In the banners-only cases neither call shows anything, even though banner-H was
        // requested.
        EXPECT_EQ(engine::sdk::AdNetwork::Current()->fullScreen().has_value(), started) << c.name;
        EXPECT_EQ(engine::sdk::AdNetwork::Current()->visibleBanners().size(), started ? 1u : 0u) << c.name;
    }
}

TEST(AdmobStartup, AnAdapterNotReadyIsLoggedAndReported) {
    auto settings = ads_testing::AdsSettings();
    // Added beside the network's own Ready adapter, so this is the one entry that is not ready.
    settings["adNetwork"]["adapters"]["com.google.ads.mediation.Slow"] = {{"state", "NotReady"},
                                                                          {"description", "Timeout."}};
    testing_support::LogCapture log;
    testing_support::SdkTestApp app(settings);
    engine::GameObject::Create("Ads")->AddComponent<game::AdmobAdsManager>();
    app->RunFrames(8);
    EXPECT_TRUE(log.Contains("QZ >> Adapter: Timeout. not ready.Name=com.google.ads.mediation.Slow"));
    EXPECT_THAT(app.Events("gameanalytics", "design"), testing::Contains("Admob_Adapters_NotInitialized"));
}

TEST(AdmobStartup, NoUnitIdOrKeyReachesTheLogOrTheEventFiles) {
    AdsScene scene;
    scene.Start();
    scene.manager->ShowInterstitial();
    scene.Settle();
    // The unit ids searched for are a format, a dash and a tier letter, as in "iad-H", so one
    // pattern finds them in a line.
    for (const auto& line : scene.log.lines()) {
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("(iad|rad|banner|mrec)-[HML]"))) << line;
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("secret-key")));
    }
    // The event files are searched as dumped JSON, so an id in any field or key would be found.
    for (const char* backend : {"gameanalytics", "firebase"})
        for (const auto& line : scene.app.Lines(backend))
            EXPECT_THAT(line.dump(), testing::Not(testing::ContainsRegex("(iad|rad|banner|mrec)-[HML]|secret-key")));
}
