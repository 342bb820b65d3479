/*
 * Drives the ShowAds panels through whole scenes: a test activates, destroys or calls a panel,
 * then compares the banners on screen, the full-screen ad and the log with what that panel should
 * cause. The AdPanels fixture starts one scene and hands out its panels by name; tests that need
 * another scene file or failing ad units build an AdsScene themselves or pass the units to the
 * fixture. Full-screen ads are checked after scene.Settle(), while several banner checks directly
 * follow the call that changes them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsTestScene.h"
#include "ads/ShowAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/sdk/AdNetwork.h"

using ads_testing::AdsScene;
using ads_testing::Failing;
using ads_testing::Visible;
using ads_testing::VisibleBanners;
using engine::GameObject;
using engine::sdk::AdNetwork;
using game::AdPosition;
using testing::ElementsAre;

namespace {

// Throws because it returns a reference: gtest's ASSERT macros work only in functions returning
// void, and a wrong path must not end in a null dereference.
GameObject& Panel(const char* path) {
    GameObject* panel = GameObject::Find(path);
    if (!panel) throw std::runtime_error(std::string("no panel ") + path);
    return *panel;
}

}  // namespace

// Panels start inactive, so look them up through their parent.
class AdPanels : public testing::Test {
protected:
    // The scene starts inside this constructor, so a derived fixture has to hand its units over
    // here; in its own body it would be too late.
    explicit AdPanels(nlohmann::json units = nlohmann::json::object())
        : scene(ads_testing::SceneFile{"AdPanels"}, std::move(units)) {
        scene.Start();
    }
    GameObject& panel(const std::string& name) {
        auto* child = Panel("Canvas").transform()->Find(name);
        if (!child) throw std::runtime_error("no panel " + name);
        return *child->gameObject();
    }
    AdsScene scene;
};

TEST_F(AdPanels, ThePausePanelShowsTheSmallBannerWhileOpen) {
    panel("bannerContainerPause").SetActive(true);
    EXPECT_TRUE(scene.log.Contains("show banner"));
    // ElementsAre also fails on an extra banner, so this proves that the small one is alone.
    EXPECT_THAT(VisibleBanners(), ElementsAre(Visible{scene.manager->SmallBanner_High_ECPM->id(), AdPosition::Top}));
    panel("bannerContainerPause").SetActive(false);
    EXPECT_TRUE(VisibleBanners().empty());
}

TEST_F(AdPanels, TheCompletionPanelShowsTheLoadedInterstitial) {
    panel("bannerContainerComp").SetActive(true);
    EXPECT_TRUE(scene.log.Contains("show interstitial"));
    scene.Settle();
    // Fatal, because the next line dereferences the full-screen ad.
    ASSERT_TRUE(AdNetwork::Current()->fullScreen());
    EXPECT_EQ(AdNetwork::Current()->fullScreen()->adId, scene.manager->interstitial->id());
}

TEST_F(AdPanels, ClosingOrDestroyingAPanelHidesBothBanners) {
    panel("bannerContainerFail").SetActive(true);
    // Makes sure a banner was up, or the empty list at the end would prove nothing.
    ASSERT_EQ(VisibleBanners().size(), 1u);
    engine::Destroy(&panel("bannerContainerFail"));
    scene.app->RunFrames(1);
    EXPECT_TRUE(VisibleBanners().empty());
}

TEST_F(AdPanels, ItsActionsReachTheHandlerByName) {
    auto* ads = panel("bannerContainerPause").GetComponent<game::ShowAds>();
    panel("bannerContainerPause").SetActive(true);
    // Methods are reached by their string names, so renaming one in ShowAds breaks these calls at
    // run time, not at compile time.
    engine::CallMethod(*ads, "hide_small_banner");
    EXPECT_TRUE(VisibleBanners().empty());
    engine::CallMethod(*ads, "show_Shota");
    EXPECT_THAT(VisibleBanners(), ElementsAre(Visible{scene.manager->SmallBanner_High_ECPM->id(), AdPosition::Top}));
    // Two banners are up from here on: small at the top, medium in the centre. The next call takes
    // one away, and hide_banner clears the rest.
    scene.manager->ShowMediumBanner(AdPosition::Center);
    engine::CallMethod(*ads, "hide_Bra");
    EXPECT_EQ(VisibleBanners().size(), 1u);
    engine::CallMethod(*ads, "hide_banner");
    EXPECT_TRUE(VisibleBanners().empty());
}

TEST_F(AdPanels, TheManagerComesAlongToTheNextSceneAndItsPanelsReachIt) {
    const auto* manager = scene.manager;
    scene.app->scenes().LoadNow("NextScreen");
    EXPECT_EQ(engine::FindObjectOfType<game::AdmobAdsManager>(), manager);
    // Relies on the panel being the first root object of the new scene.
    auto& root = *scene.app->scenes().active().rootObjects().front();
    root.SetActive(true);
    EXPECT_THAT(VisibleBanners(), ElementsAre(Visible{manager->SmallBanner_High_ECPM->id(), AdPosition::Bottom}));
}

TEST_F(AdPanels, ASecondManagerFromAReloadedSceneRemovesItself) {
    const auto* manager = scene.manager;
    scene.app->scenes().LoadNow("AdPanels");
    scene.Settle();
    // Compares pointers, so the survivor has to be the first manager and not its newer copy.
    EXPECT_THAT(engine::FindObjectsOfType<game::AdmobAdsManager>(), ElementsAre(manager));
    EXPECT_EQ(scene.Requests("iad").size(), 1u) << "the network was started once";
}

class FailPanelWithoutInterstitial : public AdPanels {
protected:
    FailPanelWithoutInterstitial() : AdPanels(Failing({"iad-H", "iad-M", "iad-L"})) {}
};

TEST_F(FailPanelWithoutInterstitial, ShowsOnlyTheMediumRectangleAtBottomLeft) {
    // Puts a banner up beforehand, so the panel has something to hide; if it stayed, the list
    // below would have two entries.
    scene.manager->ShowSmallBanner(AdPosition::Bottom);
    panel("bannerContainerFail").SetActive(true);
    scene.Settle();
    EXPECT_THAT(VisibleBanners(),
                ElementsAre(Visible{scene.manager->MediumBannerHighEcpm->id(), AdPosition::BottomLeft}))
        << "both banners hidden first";
    // The log shows that the interstitial was asked for, although none could appear.
    EXPECT_TRUE(scene.log.Contains("show interstitial"));
    EXPECT_FALSE(AdNetwork::Current()->fullScreen());
}

TEST(ShowAdsWithoutHandler, DoesNothingAndComplainsAboutNothing) {
    AdsScene scene(ads_testing::SceneFile{"PanelWithoutAds"}, nlohmann::json::object());
    auto& panel = *scene.app->scenes().active().rootObjects().front();
    auto* ads = panel.GetComponent<game::ShowAds>();
    panel.SetActive(true);
    for (const char* action : {"hide_banner", "show_Shota", "show_rewarded_video", "hide_Bra"})
        engine::CallMethod(*ads, action);
    panel.SetActive(false);
    engine::Destroy(&panel);
    scene.app->RunFrames(1);
    // Proves that the panel's code did run; without it, a log free of complaints would mean
    // little.
    EXPECT_TRUE(scene.log.Contains("show banner"));
    for (const auto& line : scene.log.lines())
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("missing or destroyed")));
}

TEST(ShowAdsRewardedButton, WithNoVideoLoadedShowsNothing) {
    AdsScene scene(ads_testing::SceneFile{"AdPanels"}, Failing({"rad-H", "rad-M", "rad-L"}));
    scene.Start();
    auto* pausePanel = Panel("Canvas").transform()->Find("bannerContainerPause")->gameObject();
    pausePanel->SetActive(true);
    engine::CallMethod(*pausePanel->GetComponent<game::ShowAds>(), "show_rewarded_video");
    // Gives a video time to appear, so the check below does not pass merely by coming too early.
    scene.Settle();
    EXPECT_FALSE(AdNetwork::Current()->fullScreen());
}
