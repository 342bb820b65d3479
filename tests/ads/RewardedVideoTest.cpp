/*
 * Covers the rewarded video from request to payment: the callback runs once the ad has been
 * watched to its end, on the main thread, and closing the ad requests the next one. The tiers fall
 * from high to medium to low after failures and do not climb back. The show call stores its
 * callback in the static NotifyReward, so a newer show replaces an older one even when the older
 * one displayed nothing. Tests advance the app by time to watch an ad, and by frames where a
 * network notice must first reach the game.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsTestScene.h"
#include "engine/core/PlayerPrefs.h"

using ads_testing::AdsScene;
using ads_testing::CloseShownAd;
using ads_testing::Failing;
using ads_testing::ShownAd;
using game::AdLoadingStatus;
using game::AdmobAdsManager;
using game::MediationHandler;
using testing::ElementsAre;

namespace {

// Listed high, medium, low, like the order of the requests.
std::vector<bool> RewardedFlags() {
    return {AdmobAdsManager::RewardVideo_High_ECPM, AdmobAdsManager::RewardVideo_Medium_Ecpm,
            AdmobAdsManager::RewardVideo_Low_Ecpm};
}

// Counts rewards, and whether each came on the main thread.
struct RewardCounter {
    int rewards = 0;
    // Sticky: one reward on another thread keeps it true, whatever thread later rewards come on.
    bool offMainThread = false;
    // Taken when the counter is built, so it must be built on the test's main thread for the
    // comparison to mean anything.
    std::thread::id main = std::this_thread::get_id();
    MediationHandler::RewardUserDelegate callback() {
        // The callback refers to this counter, so the counter has to outlive any payment that may
        // still arrive.
        return [this] {
            ++rewards;
            offMainThread |= std::this_thread::get_id() != main;
        };
    }
};

}  // namespace

TEST(RewardedVideo, PaysOnTheMainThreadWhenWatchedToTheEndAndAsksForTheNextOne) {
    AdsScene scene;
    scene.Start();
    ASSERT_TRUE(scene.manager->IsRewardedAdReady());
    RewardCounter counter;
    scene.NewEvents();
    scene.manager->ShowRewardedVideo(counter.callback());
    scene.app->RunFor(0.9);
    EXPECT_EQ(counter.rewards, 0) << "not before the end";
    // Brings the watching time to about 1.1 seconds. The end lies between 0.9 and 1.1, which
    // brackets the moment of payment.
    scene.app->RunFor(0.2);
    // The network's notice reaches the game one frame later.
    scene.app->RunFrames(1);
    EXPECT_EQ(counter.rewards, 1);
    EXPECT_FALSE(counter.offMainThread);
    CloseShownAd();
    scene.Settle();
    // The close must not pay a second time for the same viewing.
    EXPECT_EQ(counter.rewards, 1);
    // The order tells the story: the reward comes before the close, and the close sends the next
    // request, which fills at once.
    EXPECT_THAT(scene.NewEvents(),
                ElementsAre("Admob_rAd_ShowCall_H_Ecpm", "Admob_rAd_WillDisplay_H_Ecpm", "Admob_rAd_Displayed_H_Ecpm",
                            "Admob_rAd_Reward_H_Ecpm", "Admob_rAd_Closed_H_Ecpm", "Admob_rAd_Request_H_Ecpm",
                            "Admob_rAd_Loaded_H_Ecpm"));
    EXPECT_TRUE(scene.log.Contains("QZ >> give reward to user after watching rAd_H_Ecpm"));
    EXPECT_THAT(scene.Requests("rad"), ElementsAre("rad-H", "rad-H"));
    EXPECT_TRUE(scene.manager->IsRewardedAdReady());
}

TEST(RewardedVideo, ClosedBeforeTheEndPaysNothing) {
    AdsScene scene;
    scene.Start();
    RewardCounter counter;
    scene.manager->ShowRewardedVideo(counter.callback());
    // Half a second is short of the end, so the close must forfeit the reward.
    scene.app->RunFor(0.5);
    CloseShownAd();
    // More time passes than the rest of the ad would have needed, so a late payment would show up
    // here.
    scene.app->RunFor(1.0);
    EXPECT_EQ(counter.rewards, 0);
    EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::Loaded) << "the next one is already there";
}

TEST(RewardedVideo, AFailureAtHighMovesEveryLaterRequestToMedium) {
    // The list gives the answers in turn: rad-H fails its first request and would fill a second
    // one.
    AdsScene scene(nlohmann::json{{"rad-H", {{"fill", nlohmann::json::array({"fail", "fill"})}}}});
    scene.Start();
    EXPECT_THAT(scene.Requests("rad"), ElementsAre("rad-H", "rad-M"));
    EXPECT_EQ(RewardedFlags(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(scene.log.Contains("QZ >>BindRewarded2"));
    // Each round watches an ad to its end and closes it, and each close asks for the next. The two
    // start-up requests plus two rounds make the four expected below.
    for (int round = 0; round < 2; ++round) {
        scene.manager->ShowRewardedVideo([] {});
        scene.app->RunFor(1.2);
        CloseShownAd();
        scene.Settle();
    }
    // rad-H would fill now, but the rewarded tiers never go back to high.
    EXPECT_THAT(scene.Requests("rad"), ElementsAre("rad-H", "rad-M", "rad-M", "rad-M"));
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:rad:Closed"));
}

TEST(RewardedVideo, AfterALowTierFailureRequestsGoStraightToLow) {
    AdsScene scene(Failing({"rad-H", "rad-M", "rad-L"}));
    scene.Start();
    EXPECT_THAT(scene.Requests("rad"), ElementsAre("rad-H", "rad-M", "rad-L"));
    EXPECT_EQ(RewardedFlags(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::NoInventory);
    scene.manager->LoadRewardedVideo();
    scene.Settle();
    // Only rad-L is added: the failure at low left its flag set, unlike the interstitial, which
    // returns to high.
    EXPECT_THAT(scene.Requests("rad"), ElementsAre("rad-H", "rad-M", "rad-L", "rad-L"));
}

TEST(RewardedVideo, AShowWithNothingLoadedKeepsTheCallbackShowsNothingAndLoadsNothing) {
    AdsScene scene(Failing({"rad-H", "rad-M", "rad-L"}));
    scene.Start();
    RewardCounter counter;
    scene.manager->ShowRewardedVideo(counter.callback());
    scene.Settle();
    EXPECT_FALSE(ShownAd());
    // Three requests came from start-up, so the show itself asked for nothing.
    EXPECT_EQ(scene.Requests("rad").size(), 3u);
    // The callback is stored before readiness decides anything, and it remains there with no ad to
    // pay it.
    EXPECT_TRUE(AdmobAdsManager::NotifyReward.get());
    EXPECT_EQ(counter.rewards, 0);
}

TEST(RewardedVideo, OnlyTheLatestShowsCallbackIsPaid) {
    AdsScene scene(nlohmann::json{{"rad-H", {{"latency", 0.5}}}});
    scene.app->RunFrames(4);  // started; the first rewarded video still on its way
    ASSERT_FALSE(scene.manager->IsRewardedAdReady());
    RewardCounter first, second;
    // Nothing is loaded yet, so this call shows no ad but does leave its callback stored.
    scene.manager->ShowRewardedVideo(first.callback());
    scene.app->RunFor(0.6);
    ASSERT_TRUE(scene.manager->IsRewardedAdReady());
    // Replaces the stored callback, so the one ad that plays pays the second counter. The first is
    // dropped, not queued.
    scene.manager->ShowRewardedVideo(second.callback());
    scene.app->RunFor(1.2);
    EXPECT_EQ(first.rewards, 0);
    EXPECT_EQ(second.rewards, 1);
}

TEST(RewardedVideo, AnAdThatFailsToShowResetsTheStatusAndPaysNothing) {
    // The unit fills as usual but fails when shown, which separates a show failure from a missing
    // ad.
    AdsScene scene(nlohmann::json{{"rad-H", {{"show", "fail"}}}});
    scene.Start();
    RewardCounter counter;
    scene.manager->ShowRewardedVideo(counter.callback());
    scene.Settle();
    // NotLoaded instead of Loaded, so the failed ad does not keep blocking the format.
    EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::NotLoaded);
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:rad:FailedToShow"));
    EXPECT_EQ(counter.rewards, 0);
}

TEST(RewardedVideo, LoadsAndShowsOnALowMemoryDevice) {
    // 512 MB is below the limit that interstitials and banners need. Rewarded videos do not depend
    // on it.
    AdsScene scene(nlohmann::json::object(), {{"device", {{"memoryMB", 512}}}});
    scene.Start();
    EXPECT_EQ(MediationHandler::adsStatus, game::AdType::NOAds);
    EXPECT_TRUE(scene.manager->IsRewardedAdReady());
    EXPECT_TRUE(scene.Requests("iad").empty());
    EXPECT_TRUE(scene.Requests("banner").empty());
}

TEST(RewardedVideo, AShownDoubleRewardOfferIsMarkedUsed) {
    AdsScene scene;
    scene.Start();
    engine::PlayerPrefs::SetInt("Showing2XRewarded", 1);
    scene.manager->ShowRewardedVideo([] {});
    // No frame runs in between, so the mark is cleared by the show call itself and not by the
    // reward or the close.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Showing2XRewarded"), 0);
}

TEST(RewardedVideo, TheTestButtonsRewardOnlyLogs) {
    AdsScene scene;
    scene.Start();
    scene.manager->ShowRewardedVideoBtnEvent();
    // Time enough to reach the ad's end, where the button's own callback writes its line.
    scene.app->RunFor(1.2);
    EXPECT_TRUE(scene.log.Contains("Reward Successfully Given!"));
}
