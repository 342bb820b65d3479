#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdTestRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AdLayout.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/MobileAds.h"
#include "support/FocusProbe.h"
#include "support/SdkTestApp.h"

using namespace engine::sdk;
using testing::ElementsAre;
using testing_support::FocusProbe;
using testing_support::SdkTestApp;

namespace {

// Loads an ad of the unit `count` times, one answer at a time, and lists what it heard.
std::vector<std::string> LoadOutcomes(SdkTestApp& app, const std::string& unit, int count) {
    AdRecorder recorder;
    InterstitialAd ad(unit);
    ad.SetEvents(recorder.FullScreen());
    for (int i = 0; i < count; ++i) {
        ad.LoadAd({});
        app->RunFrames(1);
    }
    return recorder.events();
}

}  // namespace

struct FillCase {
    std::string name;
    nlohmann::json fill;
    std::vector<std::string> outcomes;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class AdNetworkFill : public testing::TestWithParam<FillCase> {};

TEST_P(AdNetworkFill, AnswersEachLoadAsTheUnitSays) {
    SdkTestApp app(NetworkSettings({{"unit", {{"fill", GetParam().fill}, {"error", "No fill."}}}}));
    EXPECT_EQ(LoadOutcomes(app, "unit", 3), GetParam().outcomes);
}

INSTANTIATE_TEST_SUITE_P(
    Units, AdNetworkFill,
    testing::Values(FillCase{"Fill", "fill", {"loaded", "loaded", "loaded"}},
                    FillCase{"Fail", "fail", {"failed: No fill.", "failed: No fill.", "failed: No fill."}},
                    FillCase{"RateOne", 1.0, {"loaded", "loaded", "loaded"}},
                    FillCase{"RateZero", 0.0, {"failed: No fill.", "failed: No fill.", "failed: No fill."}},
                    // A list is taken in turn; its last outcome repeats.
                    FillCase{
                        "List", nlohmann::json::array({"fail", "fill"}), {"failed: No fill.", "loaded", "loaded"}}),
    [](const auto& info) { return info.param.name; });

TEST(AdNetwork, AFillRateGivesTheSameAnswersForTheSameSeed) {
    auto settings = NetworkSettings({{"unit", {{"fill", 0.5}}}});
    settings["adNetwork"]["seed"] = 42;
    std::vector<std::string> runs[2];
    for (auto& answers : runs) {
        SdkTestApp app(settings);
        answers = LoadOutcomes(app, "unit", 16);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_THAT(runs[0], testing::Contains("loaded"));
    EXPECT_THAT(runs[0], testing::Contains(testing::StartsWith("failed")));
}

TEST(AdNetwork, AnswersAfterTheUnitsLatencyOnItsOwnThread) {
    SdkTestApp app(NetworkSettings({{"slow", {{"latency", 0.1}}}}));
    AdRecorder recorder;
    InterstitialAd ad("slow");
    ad.SetEvents(recorder.FullScreen());
    ad.LoadAd({});
    app->RunFrames(5);  // 0.083 s
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_FALSE(ad.IsLoaded());
    app->RunFrames(2);
    EXPECT_THAT(recorder.events(), ElementsAre("loaded"));
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_NE(recorder.threads.front(), std::this_thread::get_id());
}

TEST(AdNetwork, ListsEveryLoadByUnit) {
    SdkTestApp app(NetworkSettings());
    InterstitialAd a("a"), b("b");
    a.LoadAd({});
    b.LoadAd({});
    a.LoadAd({});
    EXPECT_THAT(AdNetwork::Current()->loadRequests(), ElementsAre("a", "b", "a"));
}

class ShownAd : public testing::Test {
protected:
    ShownAd() : app(NetworkSettings({{"broken", {{"show", "fail"}}}, {"empty", {{"fill", "fail"}}}})) {}

    template <class Ad>
    void Load(Ad& ad) {
        ad.SetEvents(recorder.FullScreen());
        ad.LoadAd({});
        app->RunFrames(1);
    }
    std::optional<AdNetwork::FullScreenState> shown() { return AdNetwork::Current()->fullScreen(); }

    SdkTestApp app;
    AdRecorder recorder;
};

TEST_F(ShownAd, OpensAnOverlayThatPaysARewardOnlyAtTheEndOfItsCountdown) {
    RewardedAd ad("rewarded");
    Load(ad);
    ad.Show();
    app->RunFrames(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->adId, ad.id());
    EXPECT_FALSE(shown()->closable);
    EXPECT_THAT(recorder.events(), ElementsAre("loaded", "opening", "paid"));
    app->RunFor(0.9);
    EXPECT_THAT(recorder.events(), testing::Not(testing::Contains("reward coins")));
    app->RunFor(0.2);
    EXPECT_THAT(recorder.events(), testing::Contains("reward coins"));
    EXPECT_TRUE(shown()->closable);
    AdNetwork::Current()->CloseFullScreen();
    app->RunFrames(1);
    EXPECT_EQ(recorder.events().back(), "closed");
    EXPECT_FALSE(shown());
    EXPECT_FALSE(ad.IsLoaded()) << "a shown ad is spent";
}

TEST_F(ShownAd, ClosedBeforeItsEndARewardedAdPaysNothing) {
    RewardedAd ad("rewarded");
    Load(ad);
    ad.Show();
    app->RunFor(0.5);
    AdNetwork::Current()->CloseFullScreen();
    app->RunFor(1.0);
    EXPECT_THAT(recorder.events(), ElementsAre("loaded", "opening", "paid", "closed"));
}

TEST_F(ShownAd, AnInterstitialNeverPays) {
    InterstitialAd ad("interstitial");
    Load(ad);
    ad.Show();
    app->RunFor(2.0);
    AdNetwork::Current()->CloseFullScreen();
    app->RunFrames(1);
    EXPECT_THAT(recorder.events(), ElementsAre("loaded", "opening", "paid", "closed"));
}

TEST_F(ShownAd, FailsToShowWhenNotLoadedWhenAnotherShowsOrWhenTheUnitSaysSo) {
    InterstitialAd notLoaded("a"), first("b"), second("c");
    notLoaded.SetEvents(recorder.FullScreen());
    notLoaded.Show();
    Load(first);
    Load(second);
    first.Show();
    second.Show();
    RewardedAd broken("broken");
    Load(broken);
    app->RunFrames(1);
    EXPECT_THAT(recorder.events(),
                ElementsAre("failedToShow: The ad is not ready to be shown.", "loaded", "loaded", "opening", "paid",
                            "failedToShow: Another ad is being shown.", "loaded"));
    AdNetwork::Current()->CloseFullScreen();
    broken.Show();
    app->RunFrames(1);
    EXPECT_EQ(recorder.events().back(), "failedToShow: The ad can not be shown.");
}

TEST_F(ShownAd, TheCloseButtonTakesPressesOnlyOnceTheCountdownEnded) {
    InterstitialAd ad("interstitial");
    Load(ad);
    ad.Show();
    const engine::Vector2 screen{1280, 720};
    const ScreenRect close = AdLayout::CloseButton(screen);
    const engine::Vector2 button{(close.min.x + close.max.x) / 2, (close.min.y + close.max.y) / 2};
    EXPECT_TRUE(AdNetwork::Current()->Tap(button, screen)) << "a full-screen ad takes every press";
    EXPECT_TRUE(shown());
    app->RunFor(1.1);
    EXPECT_TRUE(AdNetwork::Current()->Tap(button, screen));
    EXPECT_FALSE(shown());
}

TEST_F(ShownAd, ADestroyedAdHearsNothingMore) {
    auto ad = std::make_unique<InterstitialAd>("interstitial");
    ad->SetEvents(recorder.FullScreen());
    ad->LoadAd({});
    ad->Destroy();
    app->RunFrames(2);
    EXPECT_TRUE(recorder.events().empty());
}

TEST_F(ShownAd, ARewardedInterstitialArrivesThroughItsLoadCallbackAndPaysItsShowCallback) {
    std::shared_ptr<RewardedInterstitialAd> loaded;
    RewardedInterstitialAd::Load("ri", {},
                                 [&](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error) {
                                     EXPECT_FALSE(error);
                                     loaded = std::move(ad);
                                 });
    app->RunFrames(1);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsLoaded());
    std::atomic<int> rewards{0};
    loaded->Show([&](const Reward&) { ++rewards; });
    app->RunFor(1.1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(ShownAd, ARewardedInterstitialThatFindsNoFillComesWithTheErrorAndNoAd) {
    std::optional<AdError> failure;
    bool gotAd = true;
    RewardedInterstitialAd::Load("empty", {},
                                 [&](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error) {
                                     gotAd = ad != nullptr;
                                     failure = error;
                                 });
    app->RunFrames(1);
    EXPECT_FALSE(gotAd);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->ToString(), "Code: 3, Message: No fill., Domain: com.google.android.gms.ads");
}

namespace {

struct LeaveCase {
    std::string name;
    std::function<void(InterstitialAd&)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class AdFocus : public ShownAd, public testing::WithParamInterface<LeaveCase> {
protected:
    FocusProbe* probe = engine::GameObject::Create("Probe")->AddComponent<FocusProbe>();
};

TEST_P(AdFocus, TheGameLosesFocusUnderAFullScreenAdAndGetsItBackWhenTheAdGoes) {
    InterstitialAd ad("interstitial");
    Load(ad);
    ad.Show();
    app->RunFrames(1);
    EXPECT_THAT(probe->heard, ElementsAre("focus lost"));
    app->RunFor(0.5);
    EXPECT_THAT(probe->heard, ElementsAre("focus lost")) << "once for the whole ad";
    GetParam().leave(ad);
    app->RunFrames(1);
    EXPECT_THAT(probe->heard, ElementsAre("focus lost", "focus gained"));
    app->RunFrames(3);
    EXPECT_THAT(probe->heard, ElementsAre("focus lost", "focus gained"));
}

INSTANTIATE_TEST_SUITE_P(Ads, AdFocus,
                         testing::Values(LeaveCase{"ClosedByThePlayer",
                                                   [](InterstitialAd&) { AdNetwork::Current()->CloseFullScreen(); }},
                                         LeaveCase{"DestroyedByTheGame", [](InterstitialAd& ad) { ad.Destroy(); }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AdFocus, AnAdGoneBeforeTheNextFrameStillTakesTheFocusAndGivesItBack) {
    InterstitialAd ad("interstitial");
    Load(ad);
    ad.Show();
    AdNetwork::Current()->CloseFullScreen();
    app->RunFrames(1);
    EXPECT_THAT(probe->heard, ElementsAre("focus lost", "focus gained"));
}

TEST_F(AdFocus, AnAdThatDoesNotShowLeavesTheFocusAlone) {
    InterstitialAd notLoaded("interstitial"), broken("broken");
    notLoaded.Show();
    Load(broken);
    broken.Show();
    app->RunFrames(2);
    EXPECT_TRUE(probe->heard.empty());
}

TEST(AdNetwork, StartsAfterItsStartTimeWithTheAdapterMapOnItsThread) {
    auto settings = NetworkSettings();
    settings["adNetwork"]["startSeconds"] = 0.05;
    settings["adNetwork"]["adapters"]["com.example.Slow"] = {{"state", "NotReady"}, {"description", "Timeout"}};
    SdkTestApp app(settings);
    std::mutex mutex;
    std::optional<InitializationStatus> status;
    std::thread::id where;
    MobileAds::Initialize([&](const InitializationStatus& s) {
        std::lock_guard lock(mutex);
        status = s;
        where = std::this_thread::get_id();
    });
    app->RunFrames(2);
    {
        std::lock_guard lock(mutex);
        EXPECT_FALSE(status);
    }
    app->RunFrames(2);
    std::lock_guard lock(mutex);
    ASSERT_TRUE(status);
    EXPECT_NE(where, std::this_thread::get_id());
    EXPECT_EQ(status->adapters.at("com.google.android.gms.ads.MobileAds").state, AdapterStatus::State::Ready);
    EXPECT_EQ(status->adapters.at("com.example.Slow").description, "Timeout");
}

TEST(AdNetwork, TheExecutorRunsHandedOverWorkAtTheNextFrameOnTheMainThread) {
    SdkTestApp app(NetworkSettings());
    std::atomic<bool> ran{false};
    std::thread::id where;
    std::thread([&] {
        MobileAdsEventExecutor::ExecuteInUpdate([&] { where = std::this_thread::get_id(), ran = true; });
    }).join();
    EXPECT_FALSE(ran);
    app->RunFrames(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(where, std::this_thread::get_id());
}
