/*
 * Runs the repository's real scenes, prefabs and settings instead of a reduced test scene, to
 * check that the content is wired for ads. ShippedScene loads a scene by name on a network that
 * fills every request, and its helpers move to other scenes and use up the current interstitial.
 * The tests then look for the single ad manager, check that it survives scene changes, and watch
 * focus, sound and clock under an ad. The prefab tests only read the fields of the component that
 * shows ads, without displaying anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/ShowAds.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdNetwork.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/FocusProbe.h"
#include "support/SdkTestApp.h"

using engine::sdk::AdNetwork;
using game::AdmobAdsManager;
using game::AdPosition;
using testing::ElementsAre;

namespace {

// The repository's content and settings, on a device with memory enough for ads.
nlohmann::json ShippedSettings() {
    // The memory is overridden because at 1024 MB or less interstitials and banners are not
    // requested, and the tests would find nothing.
    nlohmann::json settings = engine::LoadSettings(testing_support::RepoContent(), std::nullopt);
    settings["device"]["memoryMB"] = 2048;
    return settings;
}

// The same on a network that fills every unit at once, so each request is answered with an ad.
nlohmann::json FillingSettings() {
    nlohmann::json settings = ShippedSettings();
    // Clearing the units first matters: with no entry of its own left, each unit falls back to the
    // default below, which fills without delay.
    settings["adNetwork"]["units"] = nlohmann::json::object();
    settings["adNetwork"]["defaultUnit"] = {{"fill", 1}, {"latency", 0}};
    return settings;
}

// A shipped scene, loaded as a run that starts in it would load it (on level 1 where it plays one).
struct ShippedScene {
    // The app is built first, as the member initializer, and the level is chosen before the load
    // so that a gameplay scene finds it on waking.
    explicit ShippedScene(const std::string& first) : app(FillingSettings(), testing_support::RepoContent()) {
        game::Level_Selection::levelindex = 1;
        Load(first);
    }
    void Load(const std::string& scene) {
        app->scenes().LoadNow(scene);
        // One second lets the scene start, the network come up and the first answers be handled.
        app->RunFor(1.0);
    }
    // The interstitial shown and closed, so that only a new request makes one ready again.
    void SpendInterstitial(AdmobAdsManager& manager) {
        manager.ShowInterstitial();
        // The ad needs frames to appear before it can be closed, and more afterwards for the close
        // to be handled. Closing at once could find nothing on screen.
        app->RunFrames(2);
        AdNetwork::Current()->CloseFullScreen();
        app->RunFrames(3);
    }

    testing_support::SdkTestApp app;
};

TEST(ShippedAdsContent, TheDemoSceneOpensItsPanelWithABannerUnderTheInterstitial) {
    testing_support::SdkTestApp app(ShippedSettings(), testing_support::RepoContent());
    app->scenes().LoadNow("ads_demo");
    // Stops half a second before the panel opens. The next second carries the run to 3.0, safely
    // past it.
    app->RunFor(2.0);
    EXPECT_FALSE(AdNetwork::Current()->fullScreen()) << "the panel opens at 2.5 s";
    app->RunFor(1.0);
    const auto shown = AdNetwork::Current()->fullScreen();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->format, engine::sdk::AdFormat::Interstitial);
    const auto banners = AdNetwork::Current()->visibleBanners();
    // Exactly one banner, and it is still visible while the interstitial covers the screen.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].position, engine::sdk::AdPosition::Bottom);
    EXPECT_EQ(banners[0].size.width, 320);
}

class SceneARunStartsIn : public testing::TestWithParam<std::string> {};

TEST_P(SceneARunStartsIn, HoldsTheAdManagerThatStartsTheNetworkAndLoadsAnInterstitial) {
    ShippedScene run(GetParam());
    const auto managers = engine::FindObjectsOfType<AdmobAdsManager>();
    // One manager, neither none nor two: each of these scenes has to work as the first of a run.
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_TRUE(managers[0]->isAdmobInitialized);
    EXPECT_TRUE(managers[0]->IsInterstitialAdReady());
}

// Every scene a run may start in (the build's first scene, or one named on the command line) that
// shows ads or asks for them.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneARunStartsIn,
                         testing::Values("Splash", "MainMenu", "GamePlayScene", "practice", "camera_demo", "ads_demo"),
                         [](const auto& info) { return info.param; });

TEST(ShippedAdsContent, TheFirstScenesManagerServesEveryLaterSceneAndEachAsksForTheNextInterstitial) {
    ShippedScene run("Splash");
    // The pointer is held across scene loads, which works only as long as the manager outlives the
    // scene that created it.
    AdmobAdsManager* manager = engine::FindObjectOfType<AdmobAdsManager>();
    ASSERT_NE(manager, nullptr);
    // MainMenu comes twice, so returning to a scene is covered as well as entering it for the
    // first time.
    for (const char* scene : {"MainMenu", "GamePlayScene", "MainMenu"}) {
        // Without this the manager would still hold its old ad, and the readiness check after the
        // load would pass without any new request.
        run.SpendInterstitial(*manager);
        ASSERT_FALSE(manager->IsInterstitialAdReady());
        run.Load(scene);
        // Comparing with the first pointer catches both a second manager brought by the new scene
        // and a replaced one.
        EXPECT_THAT(engine::FindObjectsOfType<AdmobAdsManager>(), ElementsAre(manager)) << scene;
        EXPECT_TRUE(manager->IsInterstitialAdReady()) << scene << " asks for one when it appears";
    }
    const auto design = run.app.Events("gameanalytics", "design");
    // Four scenes were loaded in this run, but the network's start was reported once.
    EXPECT_EQ(std::count(design.begin(), design.end(), "Admob_Initializing"), 1) << "the network starts once per run";
}

TEST(ShippedAdsContent, AnInterstitialOverTheGameplaySceneTakesTheFocusTheSoundAndTheClockUntilItCloses) {
    ShippedScene run("GamePlayScene");
    // Records focus changes in the order they are heard, so a repeated or missing notice shows up
    // in the list.
    auto* probe = engine::GameObject::Create("FocusProbe")->AddComponent<testing_support::FocusProbe>();
    AdmobAdsManager* manager = engine::FindObjectOfType<AdmobAdsManager>();
    ASSERT_TRUE(manager && manager->IsInterstitialAdReady());
    ASSERT_FALSE(engine::AudioListener::pause);
    game::GameManager::instance.get()->isThrottledefine(true);  // the clock starts with the throttle
    // Lets the clock advance, so the value read under the ad is above zero and a standstill can be
    // told from a clock that never ran.
    run.app->RunFor(1.0);
    manager->ShowInterstitial();
    run.app->RunFrames(2);
    ASSERT_TRUE(AdNetwork::Current()->fullScreen());
    EXPECT_THAT(probe->heard, ElementsAre("focus lost"));
    EXPECT_TRUE(engine::AudioListener::pause) << "the level controller pauses the sound when the focus goes";
    // Read once the ad is up, as the reference for both the standstill and the later restart.
    const float underTheAd = game::GameManager::currentTimer;
    EXPECT_GT(underTheAd, 0.0f);
    run.app->RunFor(2.0);
    // Two seconds under the ad add no further notice: losing the focus is reported once, not every
    // frame.
    EXPECT_THAT(probe->heard, ElementsAre("focus lost"));
    EXPECT_TRUE(engine::AudioListener::pause);
    // The time scale is zero, which stops the clock, while frames keep running and the ad can
    // still be closed.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(game::GameManager::currentTimer, underTheAd) << "the clock stands still under the ad";
    AdNetwork::Current()->CloseFullScreen();
    run.app->RunFor(1.0);
    EXPECT_THAT(probe->heard, ElementsAre("focus lost", "focus gained"));
    EXPECT_GT(game::GameManager::currentTimer, underTheAd) << "the clock runs again once the ad has gone";
}

// What one carrier prefab should show. The position counts only where banner is true.
struct CarrierCase {
    std::string prefab;
    bool banner;
    AdPosition position;
    bool interstitial;
};

// GoogleTest finds this by overload and prints the prefab's name for a parameter, instead of its
// raw bytes.
void PrintTo(const CarrierCase& c, std::ostream* out) { *out << c.prefab; }

class AdCarrierPrefab : public testing::TestWithParam<CarrierCase> {};

TEST_P(AdCarrierPrefab, ShowsWhatItsPanelShouldAndNothingCoversTheRide) {
    testing_support::SdkTestApp app(ShippedSettings(), testing_support::RepoContent());
    const CarrierCase& c = GetParam();
    // The file name and the object's name have to agree, since the check below compares the loaded
    // object with the same string.
    engine::GameObject& prefab = engine::LoadPrefab("prefabs/ads/" + c.prefab + ".json");
    EXPECT_EQ(prefab.name, c.prefab) << "the name the level controller's field is matched by";
    const auto* ads = prefab.GetComponent<game::ShowAds>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->banner, c.banner);
    // Holds for all three panels: the big banner stays off.
    EXPECT_FALSE(ads->big_banner);
    if (c.banner) {
        // Skipped for a panel without a banner, so its position may hold anything.
        EXPECT_EQ(ads->banner_pos, c.position);
    }
    EXPECT_EQ(ads->interstitial, c.interstitial);
}

// The pause and fail panels carry a banner at the top and no interstitial; the comp panel is the
// reverse. Its Top only fills the field and is not compared.
INSTANTIATE_TEST_SUITE_P(Panels, AdCarrierPrefab,
                         testing::Values(CarrierCase{"bannerContainerPause", true, AdPosition::Top, false},
                                         CarrierCase{"bannerContainerFail", true, AdPosition::Top, false},
                                         CarrierCase{"bannerContainerComp", false, AdPosition::Top, true}));

}  // namespace
