/*
 * Checks the two full-screen formats that load only on request: the rewarded interstitial, which
 * has a single unit, and the video interstitial, which has three tiers. Each test starts the
 * scene, loads explicitly, and then shows, closes or reloads while comparing status, log, events
 * and rewards. The reward depends on both watching to the end and the dismissal being handled. The
 * video keeps its tier flags after a failure at low and after a close, so its next request starts
 * where the last one ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsTestScene.h"

using ads_testing::AdsScene;
using ads_testing::CloseShownAd;
using ads_testing::Failing;
using game::AdLoadingStatus;
using game::AdmobAdsManager;
using game::MediationHandler;
using testing::ElementsAre;

// Holds a scene whose network fills requests, and a reward counter. Both are new for each test, so
// a count of 1 means one payment in that test.
class RewardedInterstitial : public testing::Test {
protected:
    // Start does not request this format, hence the explicit load. A failed assertion in here
    // leaves only this helper; the calling test carries on and reports its own failures.
    void LoadOne() {
        scene.Start();
        scene.manager->LoadRewardedInterstitial();
        scene.Settle();
        ASSERT_TRUE(scene.manager->IsRewardedInterstitialAdReady());
    }
    AdsScene scene;
    int rewards = 0;
};

TEST_F(RewardedInterstitial, PaysOneFrameAfterTheDismissalIsHandled) {
    LoadOne();
    EXPECT_EQ(MediationHandler::riAdStatus, AdLoadingStatus::Loaded);
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:riad:Loaded"));
    scene.manager->ShowRewardedInterstitialAd([this] { ++rewards; });
    // Long enough to watch the ad to its end, which makes the reward due. It is still not paid,
    // because the dismissal has yet to come.
    scene.app->RunFor(1.2);
    EXPECT_FALSE(scene.manager->IsRewardedInterstitialAdReady());
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:riad:Displayed"));
    CloseShownAd();
    scene.app->RunFrames(1);  // the network's thread hears the dismissal
    EXPECT_TRUE(scene.log.Contains("Rewarded interstitial ad has dismissed presentation."));
    EXPECT_FALSE(scene.log.Contains("QZ >> Admob:riad:Closed"));
    scene.app->RunFrames(1);  // the close handling
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:riad:Closed"));
    EXPECT_EQ(rewards, 0) << "never before the dismissal step";
    // Dismissal, close and payment take three consecutive frames. The callback runs in the third,
    // after the close handling has finished.
    scene.app->RunFrames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(scene.log.Contains("QZ >> give reward to user after watching riAd"));
    EXPECT_EQ(MediationHandler::riAdStatus, AdLoadingStatus::NotLoaded);
}

TEST_F(RewardedInterstitial, DismissedBeforeItsEndPaysNothing) {
    LoadOne();
    scene.manager->ShowRewardedInterstitialAd([this] { ++rewards; });
    // Half a second falls short of the ad's end, so the dismissal that follows finds no reward
    // earned.
    scene.app->RunFor(0.5);
    CloseShownAd();
    scene.Settle();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(scene.log.Contains("QZ >> give reward to user after watching riAd"));
}

TEST_F(RewardedInterstitial, ASecondLoadIsRefusedWithItsTwoLinesWhileOneIsHeld) {
    LoadOne();
    scene.manager->LoadRewardedInterstitial();
    EXPECT_TRUE(scene.log.Contains("QZ >> Returning from Loading Rewarded Interstitial"));
    EXPECT_TRUE(scene.log.Contains("QZ >> The Value of IsRewardedInterstitialAdReady is: True"));
    // The list still holds the one request from LoadOne; the second load stopped before reaching
    // the network.
    EXPECT_THAT(scene.Requests("riad"), ElementsAre("riad"));
}

// Stands outside the fixture because it needs a network that refuses this unit, while the
// fixture's scene takes the default one.
TEST(RewardedInterstitialNoFill, LeavesTheFormatFreeToAskAgain) {
    AdsScene scene(Failing({"riad"}));
    scene.Start();
    scene.manager->LoadRewardedInterstitial();
    scene.Settle();
    EXPECT_EQ(MediationHandler::riAdStatus, AdLoadingStatus::NoInventory);
    // NoInventory must not block a load the way a held ad does, so the same unit is asked a second
    // time.
    scene.manager->LoadRewardedInterstitial();
    scene.Settle();
    EXPECT_THAT(scene.Requests("riad"), ElementsAre("riad", "riad"));
}

TEST(VideoInterstitial, StaysAtLowAfterALowTierFailureAndShowsWithoutGuards) {
    AdsScene scene(Failing({"vad-H", "vad-M", "vad-L"}));
    scene.Start();
    scene.manager->LoadVideo();
    scene.Settle();
    EXPECT_THAT(scene.Requests("vad"), ElementsAre("vad-H", "vad-M", "vad-L"));
    EXPECT_TRUE(AdmobAdsManager::Video_Low_Ecpm);
    // The text carries no tier suffix, so the failures at high, medium and low log the same line
    // three times.
    EXPECT_EQ(scene.log.Count(
                  "QZ >> Admob:vad:NoInventory :: Code: 3, Message: No fill., Domain: com.google.android.gms.ads"),
              3);
    scene.manager->LoadVideo();
    scene.Settle();
    // Only vad-L is added, since the flag stayed on low. The interstitial would have started over
    // at vad-H's counterpart.
    EXPECT_THAT(scene.Requests("vad"), ElementsAre("vad-H", "vad-M", "vad-L", "vad-L"));
    scene.NewEvents();
    scene.manager->ShowVideo();
    // The show call is reported even though no video is loaded, and for the low tier because that
    // flag is still set.
    EXPECT_THAT(scene.NewEvents(), ElementsAre("Admob_vAd_ShowCall_L_Ecpm"));
}

TEST(VideoInterstitial, AClosedVideoLeavesTheFlagsAndHasAFreshObjectReadyToLoad) {
    AdsScene scene(Failing({"vad-H"}));
    scene.Start();
    scene.manager->LoadVideo();
    scene.Settle();
    ASSERT_TRUE(scene.manager->IsVideoAdReady());
    // videoAd2 is the medium tier's object, the one in use after vad-H failed.
    const auto shownId = scene.manager->videoAd2->id();
    scene.NewEvents();
    scene.manager->ShowVideo();
    scene.Settle();
    CloseShownAd();
    scene.Settle();
    // The close replaces the shown object but not the active tier, so a later load would ask
    // medium first.
    EXPECT_TRUE(AdmobAdsManager::Video_Medium_Ecpm);
    EXPECT_NE(scene.manager->videoAd2->id(), shownId);
    EXPECT_EQ(MediationHandler::vAdStatus, AdLoadingStatus::NotLoaded);
    EXPECT_THAT(scene.NewEvents(), ElementsAre("Admob_vAd_ShowCall_M_Ecpm", "Admob_vAd_WillDisplay_M_Ecpm",
                                               "Admob_vAd_Displayed_M_Ecpm", "Admob_vAd_Closed_M_Ecpm"));
}
