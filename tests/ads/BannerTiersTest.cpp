/*
 * Drives the banner formats through a simulated ad network and checks which view ends up on
 * screen. A test builds an AdsScene, usually starts it, calls the manager's load, show or hide
 * methods, and then compares requested units, log lines, sent events and the network's visible
 * banners. The formats move through high, medium and low tiers, and a static flag per tier marks
 * the active one. Since those flags and the load statuses are static, tests read them directly
 * instead of through the manager. Settle comes before checks that depend on a late answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsTestScene.h"
#include "engine/sdk/AdLayout.h"
#include "engine/sdk/AdNetwork.h"

using ads_testing::AdsScene;
using ads_testing::Failing;
using ads_testing::Visible;
using ads_testing::VisibleBanners;
using engine::sdk::AdNetwork;
using game::AdLoadingStatus;
using game::AdmobAdsManager;
using game::AdPosition;
using game::MediationHandler;
using testing::ElementsAre;

namespace {

// Listed high, medium, low, so {false, true, false} means the small banner has moved on to its
// medium tier.
std::vector<bool> SmallBannerFlags() {
    return {AdmobAdsManager::SmallBanner_High_Ecpm, AdmobAdsManager::SmallBanner_Medium_Ecpm,
            AdmobAdsManager::SmallBanner_LowEcpm};
}

}  // namespace

TEST(BannerTiers, LoadHiddenAtStartUp) {
    AdsScene scene;
    scene.Start();
    // Start alone triggers these requests. One unit per format is enough, because a filled high
    // tier leaves no reason to ask medium.
    EXPECT_THAT(scene.Requests("banner"), ElementsAre("banner-H"));
    EXPECT_THAT(scene.Requests("mrec"), ElementsAre("mrec-H"));
    EXPECT_TRUE(scene.manager->IsSmallBannerReady());
    EXPECT_TRUE(scene.manager->IsMediumBannerReady());
    EXPECT_EQ(MediationHandler::smallBannerStatus, AdLoadingStatus::Loaded);
    // Ready and visible are separate states: both banners are loaded by now, yet neither may
    // appear until a show call asks for it.
    EXPECT_TRUE(VisibleBanners().empty());
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:smallBanner:Loaded_H_Ecpm"));
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:mediumBanner:LoadRequest_H_Ecpm"));
}

TEST(BannerTiers, AHighTierFailureRequestsMediumAtOnceAndHidesReachTheHighViewToo) {
    AdsScene scene(Failing({"banner-H"}));
    scene.Start();
    EXPECT_THAT(scene.Requests("banner"), ElementsAre("banner-H", "banner-M"));
    // The high tier's failure moved the flag as well as sending the second request, so later shows
    // and loads work on the medium view.
    EXPECT_EQ(SmallBannerFlags(), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(scene.manager->SmallBanner_High_ECPM);
    scene.manager->SmallBanner_High_ECPM->Show();  // left on screen, as a network might
    // Dropping the start-up lines makes the count below cover this one hide call.
    scene.log.Clear();
    scene.manager->HideSmallBannerEvent();
    // One line for the high view and one for the medium view. The low tier was never requested, so
    // it adds none.
    EXPECT_EQ(scene.log.Count("QZ >> Admob:smallBanner:Hide"), 2);
    EXPECT_TRUE(VisibleBanners().empty());
}

TEST(BannerTiers, ASmallBannerShowHidesEveryTierFirstThenShowsTheActiveOneThere) {
    AdsScene scene(Failing({"banner-H"}));
    scene.Start();
    // Puts the inactive high view on screen by hand, so the next show has a stray banner to clear
    // away.
    scene.manager->SmallBanner_High_ECPM->Show();
    scene.manager->ShowSmallBanner(AdPosition::Top);
    // The exact match matters: one entry proves both that the medium view appeared at the top and
    // that the high view went away.
    EXPECT_THAT(VisibleBanners(), ElementsAre(Visible{scene.manager->SmallBanner_Medium_ECPM->id(), AdPosition::Top}));
    // A superset check, because the small banner's log also holds lines from start-up and from the
    // hiding.
    EXPECT_THAT(scene.Lines("smallBanner"), testing::IsSupersetOf({"QZ >> Admob:smallBanner:ShowCall_M_Ecpm",
                                                                   "QZ >> Admob:smallBanner:WillDisplay_M_Ecpm"}));
}

TEST(BannerTiers, AfterEveryTierFailedTheEmptyLowViewShowsWithoutANewRequest) {
    AdsScene scene(Failing({"banner-H", "banner-M", "banner-L"}));
    scene.Start();
    EXPECT_THAT(scene.Requests("banner"), ElementsAre("banner-H", "banner-M", "banner-L"));
    // The third failure leaves the flag on low instead of wrapping round to high, which decides
    // what the next show and load use.
    EXPECT_EQ(SmallBannerFlags(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(scene.manager->IsSmallBannerReady());
    scene.manager->ShowSmallBanner(AdPosition::Bottom);
    scene.Settle();
    // Readiness is not a condition for showing: the low view goes up at the bottom although its
    // request brought no ad.
    EXPECT_THAT(VisibleBanners(), ElementsAre(Visible{scene.manager->SmallBanner_Low_ECPM->id(), AdPosition::Bottom}));
    // Still the three start-up requests; the show added no fourth.
    EXPECT_EQ(scene.Requests("banner").size(), 3u);
    // A banner never goes back to high.
    scene.manager->LoadSmallBanner();
    scene.Settle();
    // The fourth request goes straight to banner-L because the flag stayed on low after the first
    // round.
    EXPECT_THAT(scene.Requests("banner"), ElementsAre("banner-H", "banner-M", "banner-L", "banner-L"));
}

TEST(BannerTiers, AHiddenMediumRectangleReappearsElsewhereWithoutANewRequest) {
    AdsScene scene;
    scene.Start();
    scene.manager->ShowMediumBanner(AdPosition::BottomLeft);
    // The id is kept so that the second show can be proved to reuse this view and not a
    // replacement.
    const auto view = scene.manager->MediumBannerHighEcpm->id();
    EXPECT_THAT(VisibleBanners(), ElementsAre(Visible{view, AdPosition::BottomLeft}));
    scene.manager->HideMediumBannerEvent();
    EXPECT_TRUE(VisibleBanners().empty());
    scene.manager->ShowMediumBanner(AdPosition::Top);
    EXPECT_THAT(VisibleBanners(), ElementsAre(Visible{view, AdPosition::Top}));
    EXPECT_THAT(scene.Requests("mrec"), ElementsAre("mrec-H"));
    // The view kept its ad while hidden, which is why moving it from the bottom left to the top
    // needs no new request.
    EXPECT_TRUE(AdNetwork::Current()->visibleBanners()[0].loaded);
}

TEST(BannerTiers, HidingABannerNeverRequestedDoesNothing) {
    AdsScene scene(nlohmann::json::object(), {{"device", {{"memoryMB", 1024}}}});  // no banner is ever requested here
    scene.Start();
    // Hiding has to tolerate views that do not exist. Even the log stays empty, so the call leaves
    // no trace for either format.
    scene.manager->HideMediumBannerEvent();
    scene.manager->hideSmallBanner();
    EXPECT_TRUE(scene.Lines("mediumBanner").empty());
    EXPECT_TRUE(scene.Lines("smallBanner").empty());
}

TEST(BannerTiers, AShowBeforeTheNetworkStartedDoesNothing) {
    AdsScene scene;
    // Start has not been called, so the network is not running yet. The show must neither create a
    // view nor queue a request for later.
    scene.manager->ShowMediumBanner(AdPosition::Top);
    scene.app->RunFrames(1);
    EXPECT_TRUE(scene.Lines("mediumBanner").empty());
    EXPECT_FALSE(scene.manager->MediumBannerHighEcpm);
}

TEST(BannerTiers, AShowAtLowWithoutALowViewRequestsOne) {
    // The high unit fails and the medium one takes 60 seconds to answer, far longer than Start
    // runs. That holds the format between tiers, with a medium view but no low one.
    AdsScene scene(nlohmann::json{{"mrec-H", {{"fill", "fail"}}}, {"mrec-M", {{"latency", 60}}}});
    scene.Start();
    EXPECT_EQ(MediationHandler::mediumBannerStatus, AdLoadingStatus::NotLoaded)
        << "a failed medium rectangle is NotLoaded";
    // The medium tier's answer is still on its way; the flags move on to low by hand.
    AdmobAdsManager::MediumBanner_Medium_Ecpm = false;
    // With low active and no low view behind it, the show below has nothing to put on screen and
    // must ask for mrec-L.
    AdmobAdsManager::MediumBanner_Low_Ecpm = true;
    scene.manager->ShowMediumBanner(AdPosition::Center);
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:mediumBanner:AdNotLoaded"));
    // mrec-L comes from the show call itself; no load method was called after start-up.
    EXPECT_THAT(scene.Requests("mrec"), ElementsAre("mrec-H", "mrec-M", "mrec-L"));
}

TEST(BannerTiers, AClickedBannerReportsItsDisplayAndItsClose) {
    AdsScene scene;
    scene.Start();
    scene.manager->ShowSmallBanner(AdPosition::Top);
    scene.Settle();
    // NewEvents hands over what was sent since its last call. Calling it here discards the
    // start-up and show events, so only those caused by the tap remain.
    scene.NewEvents();
    const engine::Vector2 screen{1280, 720};
    // The tap point comes from the same layout rules that place the banner: the horizontal middle,
    // one unit inside the edge with the smaller y. It therefore stays on the banner if the size or
    // placement changes.
    const auto rect = engine::sdk::AdLayout::Banner(engine::sdk::AdSize::Banner(), AdPosition::Top, screen);
    ASSERT_TRUE(AdNetwork::Current()->Tap({(rect.min.x + rect.max.x) / 2, rect.min.y + 1}, screen));
    scene.Settle();
    EXPECT_THAT(scene.NewEvents(), ElementsAre("Admob_SB_Displayed_H_Ecpm")) << "a banner's close sends nothing";
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:smallBanner:Displayed_H_Ecpm"));
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:smallBanner:Closed_H_Ecpm"));
}

TEST(BannerTiers, AdaptiveAndSmartBannersLogTheirPaidEventsAsClicksAndSendNothing) {
    AdsScene scene;
    scene.Start();
    // These two formats are not requested at start-up, so each needs its own load before it can be
    // shown.
    scene.manager->LoadSmallAdaptiveBanner();
    scene.manager->LoadSmallSmartBanner();
    scene.Settle();
    ASSERT_TRUE(scene.manager->IsSmallAdaptiveBannerReady());
    ASSERT_TRUE(scene.manager->IsSmallSmartBannerReady());
    scene.NewEvents();
    scene.manager->ShowSmallAdaptiveBanner(AdPosition::Bottom);
    scene.manager->ShowSmallSmartBanner(AdPosition::Top);
    scene.Settle();
    // Nothing is tapped in this test; showing the banners is enough to produce these lines.
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:smallAdaptiveBanner:Clicked"));
    EXPECT_TRUE(scene.log.Contains("QZ >> Admob:smallSmartBanner:Clicked"));
    EXPECT_TRUE(scene.log.Contains("HandleAdLeftApplication event received"));
    // The two show calls are the only events sent. What was logged as a click or as leaving the
    // application stays in the log.
    EXPECT_THAT(scene.NewEvents(), ElementsAre("Admob_AB_ShowCall_H_Ecpm", "Admob_SMB_ShowCall_H_Ecpm"));
}

TEST(BannerTiers, TheSmartBannerHidesOnlyItsActiveTier) {
    AdsScene scene(Failing({"banner-H"}));
    scene.Start();
    scene.manager->LoadSmallSmartBanner();
    scene.Settle();
    ASSERT_TRUE(AdmobAdsManager::SmallSmartBanner_Medium_Ecpm);
    // The high view is put on screen by hand, although medium is the active tier.
    scene.manager->SmallSmartBannerHighEcpm->Show();
    scene.manager->ShowSmallSmartBanner(AdPosition::Top);
    scene.manager->HideSmallSmartBannerEvent();
    // Unlike the small banner's hide, which reaches every existing view, this one takes down the
    // medium view and leaves the high one standing.
    EXPECT_THAT(VisibleBanners(), ElementsAre(Visible{scene.manager->SmallSmartBannerHighEcpm->id(), AdPosition::Top}));
    EXPECT_EQ(scene.log.Count("QZ >> Admob:smallSmartBanner:Hide"), 1);
}

TEST(BannerTiers, AnAdaptiveRequestReplacesItsTiersView) {
    AdsScene scene(Failing({"banner-H", "banner-M", "banner-L"}));
    scene.Start();
    scene.manager->LoadSmallAdaptiveBanner();
    scene.Settle();
    // All three tiers failed, so low stays active and the second load works on this same tier.
    const auto first = scene.manager->SmallAdaptiveBannerLowEcpm->id();
    scene.manager->LoadSmallAdaptiveBanner();
    scene.Settle();
    // A different id shows that the load built a new view instead of asking again through the old
    // one.
    EXPECT_NE(scene.manager->SmallAdaptiveBannerLowEcpm->id(), first);
    EXPECT_EQ(MediationHandler::smallAdaptiveBannerStatus, AdLoadingStatus::NoInventory);
}
