/*
 * Follows the interstitial through its waterfall: high is asked first, a failure passes the
 * request on to medium and then low, and a failure at low or a closed ad brings the flags back to
 * high. Most tests script the network's answers by unit, start the scene and compare the requests
 * made so far, in order. Static flags and iAdStatus hold the progress, while the manager keeps a
 * separate ad object per tier. Network answers are handled a frame later, so Settle or a counted
 * number of frames has to run between an action and its result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsTestScene.h"

using ads_testing::AdsScene;
using ads_testing::CloseShownAd;
using ads_testing::Failing;
using ads_testing::ShownAd;
using game::AdLoadingStatus;
using game::AdmobAdsManager;
using game::MediationHandler;
using testing::ElementsAre;

namespace {

// Listed high, medium, low, matching the order in which the tiers are asked.
std::vector<bool> InterstitialFlags() {
    return {AdmobAdsManager::Interstitial_High, AdmobAdsManager::Interstitial_Medium,
            AdmobAdsManager::Interstitial_Low};
}
// The state in which a new waterfall begins, expected after a full round of failures and after a
// close.
const std::vector<bool> kAtHigh{true, false, false};

}  // namespace

TEST(InterstitialWaterfall, WithNoFillAnywhereAsksHighMediumLowInTurnAndStartsOverAtHigh) {
    AdsScene scene(Failing({"iad-H", "iad-M", "iad-L"}));
    scene.Start();
    // One load at start-up produces all three requests, because each failure handler sends the
    // next tier's request itself.
    EXPECT_THAT(scene.Requests("iad"), ElementsAre("iad-H", "iad-M", "iad-L"));
    EXPECT_EQ(InterstitialFlags(), kAtHigh);
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NoInventory);
    EXPECT_FALSE(scene.manager->IsInterstitialAdReady());
    // Exact order and count matter here: each failure is logged before the next tier's request.
    // The high tier's error text is matched in full, the other two by their beginning.
    EXPECT_THAT(
        scene.Lines("iad"),
        ElementsAre(
            "QZ >> Admob:iad:LoadRequest_H_Ecpm",
            "QZ >> Admob:iad:NoInventory_H_Ecpm :: Code: 3, Message: No fill., Domain: com.google.android.gms.ads",
            "QZ >> Admob:iad:LoadRequest_M_Ecpm", testing::StartsWith("QZ >> Admob:iad:NoInventory_M_Ecpm :: "),
            "QZ >> Admob:iad:LoadRequest_L_Ecpm", testing::StartsWith("QZ >> Admob:iad:NoInventory_L_Ecpm :: ")));
    auto events = scene.NewEvents();
    // Start-up also sends events for other formats, which would break the exact list below.
    std::erase_if(events, [](const std::string& e) { return !e.starts_with("Admob_iAd"); });
    EXPECT_THAT(events, ElementsAre("Admob_iAd_Request_H_Ecpm", "Admob_iAd_NoInventory_H_Ecpm",
                                    "Admob_iAd_Request_M_Ecpm", "Admob_iAd_NoInventory_M_Ecpm",
                                    "Admob_iAd_Request_L_Ecpm", "Admob_iAd_NoInventory_L_Ecpm"));

    scene.manager->LoadInterstitial();
    scene.Settle();
    // Three requests from start-up and three from this load. Had the flags stayed at low, the
    // second round would have been a single iad-L.
    EXPECT_THAT(scene.Requests("iad"), ElementsAre("iad-H", "iad-M", "iad-L", "iad-H", "iad-M", "iad-L"));
}

TEST(InterstitialWaterfall, AHighTierAdShowsAndClosesBackToAFreshHighObject) {
    AdsScene scene;
    scene.Start();
    EXPECT_THAT(scene.Requests("iad"), ElementsAre("iad-H"));
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loaded);
    ASSERT_TRUE(scene.manager->IsInterstitialAdReady());
    // Kept to tell the ad that was shown from the object that replaces it after the close.
    const auto highId = scene.manager->interstitial->id();
    scene.NewEvents();

    scene.manager->ShowInterstitial();
    scene.Settle();
    ASSERT_TRUE(ShownAd());
    EXPECT_EQ(ShownAd()->adId, highId);
    // The status drops as soon as the ad is on screen, before it is closed.
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NotLoaded);
    CloseShownAd();
    scene.Settle();
    // A shown ad is not used twice: closing swaps in a new object, which stays empty until the
    // next load.
    EXPECT_NE(scene.manager->interstitial->id(), highId);
    EXPECT_FALSE(scene.manager->IsInterstitialAdReady()) << "nothing is loaded until the game asks";
    EXPECT_THAT(scene.NewEvents(), ElementsAre("Admob_iAd_ShowCall_H_Ecpm", "Admob_iAd_WillDisplay_H_Ecpm",
                                               "Admob_iAd_Displayed_H_Ecpm", "Admob_iAd_Closed_H_Ecpm"));
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:iad:Closed_H_Ecpm"));
}

TEST(InterstitialWaterfall, AMediumTierAdShowsAndItsCloseReturnsTheFlagsToHigh) {
    AdsScene scene(Failing({"iad-H"}));
    scene.Start();
    EXPECT_THAT(scene.Requests("iad"), ElementsAre("iad-H", "iad-M"));
    // Medium is the active tier, so readiness and the show below both concern interstitial2.
    EXPECT_EQ(InterstitialFlags(), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(scene.manager->IsInterstitialAdReady());
    const auto mediumId = scene.manager->interstitial2->id();

    scene.manager->ShowInterstitial();
    scene.Settle();
    ASSERT_TRUE(ShownAd());
    EXPECT_EQ(ShownAd()->adId, mediumId);
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:iad:ShowCall_M_Ecmp"));
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:iad:WillDisplay_M_Ecpm"));
    CloseShownAd();
    scene.Settle();
    // The close resets the flags even though the high tier had failed, which gives high another
    // chance on the next load.
    EXPECT_EQ(InterstitialFlags(), kAtHigh);
    EXPECT_NE(scene.manager->interstitial2->id(), mediumId);
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NotLoaded);

    scene.manager->LoadInterstitial();
    scene.Settle();
    // The second load begins at iad-H, fails there again and falls through to iad-M, repeating the
    // first round.
    EXPECT_THAT(scene.Requests("iad"), ElementsAre("iad-H", "iad-M", "iad-H", "iad-M"));
}

TEST(InterstitialWaterfall, TheNetworksAnswerReachesTheGameOnlyAtTheNextFrame) {
    AdsScene scene(Failing({"iad-H", "iad-M", "iad-L"}));
    // Start runs the whole first waterfall, leaving the flags at high and nothing outstanding.
    scene.Start();
    scene.manager->LoadInterstitial();
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loading);
    // The frame in which the network's thread answers still sees the old state.
    scene.app->RunFrames(1);
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loading);
    EXPECT_THAT(scene.Requests("iad"), ElementsAre("iad-H", "iad-M", "iad-L", "iad-H"));
    // The second frame handles the failure of iad-H and sends the request for iad-M within the
    // same step.
    scene.app->RunFrames(1);
    EXPECT_THAT(scene.Requests("iad"), ElementsAre("iad-H", "iad-M", "iad-L", "iad-H", "iad-M"));
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loading)
        << "NoInventory, then Loading again in the same step";
}

TEST(InterstitialWaterfall, ALoadIsRefusedWhileOneIsOutstandingOrAnAdIsReady) {
    // The high unit answers after 0.2 seconds, so its start-up request is still outstanding when
    // Start returns.
    AdsScene scene(nlohmann::json{{"iad-H", {{"latency", 0.2}}}});
    scene.Start();
    scene.manager->LoadInterstitial();
    scene.manager->LoadInterstitial();
    EXPECT_THAT(scene.Requests("iad"), ElementsAre("iad-H")) << "refused while Loading";
    // Longer than the 0.2 second latency, so the answer has arrived and been handled.
    scene.app->RunFor(0.3);
    ASSERT_TRUE(scene.manager->IsInterstitialAdReady());
    scene.manager->LoadInterstitial();
    scene.Settle();
    EXPECT_THAT(scene.Requests("iad"), ElementsAre("iad-H")) << "refused while ready";
}

// One device configuration, with whether an interstitial request is expected on it. The name
// identifies the row in failure messages.
struct DeviceCase {
    const char* name;
    nlohmann::json device;
    bool interstitialLoads;
};

TEST(InterstitialWaterfall, LoadsOnlyOnlineAndOnDevicesWithMoreThan1024MB) {
    // 1025 and 1024 sit on either side of the limit, which is exclusive. The offline row has ample
    // memory, so only the missing connection can stop its request.
    const DeviceCase cases[] = {
        {"1025 MB", {{"memoryMB", 1025}}, true},
        {"1024 MB", {{"memoryMB", 1024}}, false},
        {"offline", {{"memoryMB", 4096}, {"offline", true}}, false},
    };
    for (const auto& c : cases) {
        // A new scene for each row keeps one device's requests out of the next one's count.
        AdsScene scene(nlohmann::json::object(), {{"device", c.device}});
        scene.Start();
        EXPECT_EQ(scene.Requests("iad").size(), c.interstitialLoads ? 1u : 0u) << c.name;
        // adsStatus follows memory alone: the offline device with 4096 MB still counts as one with
        // ads, though it requests nothing.
        EXPECT_EQ(MediationHandler::adsStatus == game::AdType::Ads, c.device["memoryMB"] > 1024) << c.name;
    }
}

TEST(InterstitialWaterfall, OfflineTheShowCallIsLoggedButNotSentAndNothingShows) {
    AdsScene scene(nlohmann::json::object(), {{"device", {{"offline", true}}}});
    scene.Start();
    // Discards the start-up events, so the empty check below speaks for the show call alone.
    scene.NewEvents();
    scene.manager->ShowInterstitial();
    scene.Settle();
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:iad:ShowCall:Offline"));
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob_iad_ShowCall_Offline"));
    EXPECT_TRUE(scene.NewEvents().empty());
    EXPECT_FALSE(ShownAd());
}

TEST(InterstitialWaterfall, AShowWithNothingLoadedShowsNothingAndLoadsNothing) {
    AdsScene scene(Failing({"iad-H", "iad-M", "iad-L"}));
    scene.Start();
    scene.manager->ShowInterstitial();
    scene.Settle();
    EXPECT_FALSE(ShownAd());
    // The three start-up requests and no more: a show that finds nothing ready does not start a
    // load.
    EXPECT_EQ(scene.Requests("iad").size(), 3u);
}
