#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdTestRecorder.h"
#include "engine/sdk/AdDrawing.h"
#include "engine/sdk/AdLayout.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/FullScreenAd.h"
#include "support/SdkTestApp.h"

using namespace engine::sdk;
using testing::ElementsAre;
using testing_support::SdkTestApp;

namespace {
const engine::Vector2 kScreen{1280, 720};

engine::Vector2 centre(const ScreenRect& r) { return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2}; }
}  // namespace

class Banner : public testing::Test {
protected:
    Banner() : app(NetworkSettings({{"empty", {{"fill", "fail"}}}})) {}
    std::vector<AdNetwork::BannerState> visible() { return AdNetwork::Current()->visibleBanners(); }

    SdkTestApp app;
    AdRecorder recorder;
};

TEST_F(Banner, IsOnScreenFromItsCreationUntilHiddenAndKeepsItsAdWhileHidden) {
    BannerView view("banner", AdSize::Banner(), AdPosition::Top);
    view.SetEvents(recorder.Banner());
    view.LoadAd({});
    ASSERT_EQ(visible().size(), 1u);
    EXPECT_FALSE(visible()[0].loaded) << "shown empty until its ad arrives";
    view.Hide();
    app->RunFrames(1);
    EXPECT_TRUE(visible().empty());
    EXPECT_TRUE(view.loaded());
    view.Show();
    view.SetPosition(AdPosition::BottomRight);
    ASSERT_EQ(visible().size(), 1u);
    EXPECT_TRUE(visible()[0].loaded);
    EXPECT_EQ(visible()[0].position, AdPosition::BottomRight);
    EXPECT_THAT(AdNetwork::Current()->loadRequests(), ElementsAre("banner")) << "showing again asks for nothing";
}

TEST_F(Banner, PaysOnceForItsFirstImpression) {
    BannerView view("banner", AdSize::Banner(), AdPosition::Top);
    view.SetEvents(recorder.Banner());
    view.Hide();
    view.LoadAd({});
    app->RunFrames(3);
    EXPECT_THAT(recorder.events(), ElementsAre("loaded")) << "a hidden banner makes no impression";
    view.Show();
    app->RunFrames(3);
    view.Hide();
    view.Show();
    app->RunFrames(3);
    EXPECT_THAT(recorder.events(), ElementsAre("loaded", "paid"));
}

TEST_F(Banner, AClickOpensTheAdvertiserAndComesBack) {
    BannerView view("banner", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    view.SetEvents(recorder.Banner());
    view.LoadAd({});
    app->RunFrames(1);
    const auto rect = AdLayout::Banner(AdSize::MediumRectangle(), AdPosition::BottomLeft, kScreen);
    EXPECT_FALSE(AdNetwork::Current()->Tap({kScreen.x - 1, 1}, kScreen));
    EXPECT_TRUE(AdNetwork::Current()->Tap(centre(rect), kScreen));
    app->RunFrames(1);
    EXPECT_THAT(recorder.events(), ElementsAre("loaded", "paid", "opening", "closed"));
}

TEST_F(Banner, AFailedLoadLeavesAnEmptyVisibleView) {
    BannerView view("empty", AdSize::Banner(), AdPosition::Top);
    view.SetEvents(recorder.Banner());
    view.LoadAd({});
    app->RunFrames(1);
    EXPECT_THAT(recorder.events(), ElementsAre("failed: No fill."));
    ASSERT_EQ(visible().size(), 1u);
    EXPECT_FALSE(visible()[0].loaded);
}

struct AnchorCase {
    AdPosition position;
    ScreenRect expected;
};

TEST(AdLayout, PlacesABannerAtEachAnchor) {
    // 720 pixels on the short side: two pixels for each density-independent one.
    const AnchorCase cases[] = {
        {AdPosition::Top, {{320, 0}, {960, 100}}},        {AdPosition::Bottom, {{320, 620}, {960, 720}}},
        {AdPosition::TopLeft, {{0, 0}, {640, 100}}},      {AdPosition::TopRight, {{640, 0}, {1280, 100}}},
        {AdPosition::BottomLeft, {{0, 620}, {640, 720}}}, {AdPosition::BottomRight, {{640, 620}, {1280, 720}}},
        {AdPosition::Center, {{320, 310}, {960, 410}}},
    };
    for (const auto& c : cases) {
        const auto r = AdLayout::Banner(AdSize::Banner(), c.position, kScreen);
        EXPECT_EQ(r.min, c.expected.min) << static_cast<int>(c.position);
        EXPECT_EQ(r.max, c.expected.max) << static_cast<int>(c.position);
    }
}

TEST(AdLayout, FullWidthBannersSpanTheScreenAndTheSmartOneFollowsItsHeight) {
    const auto adaptive = AdLayout::Banner(AdSize::AnchoredAdaptive(), AdPosition::Bottom, kScreen);
    EXPECT_EQ(adaptive.min, (engine::Vector2{0, 620}));
    EXPECT_EQ(adaptive.max, (engine::Vector2{1280, 720}));
    // 360 dp tall: the short smart banner (32 dp); 600 dp tall: the standard one (50 dp).
    EXPECT_EQ(AdLayout::Banner(AdSize::SmartBanner(), AdPosition::Top, kScreen).max.y, 64);
    EXPECT_EQ(AdLayout::Banner(AdSize::SmartBanner(), AdPosition::Top, {720, 1200}).max.y, 100);
}

TEST_F(Banner, DrawsBannersUnderTheShownAdAndItsCloseButtonOnlyOnceClosable) {
    BannerView view("banner", AdSize::Banner(), AdPosition::Bottom);
    engine::OverlayDrawList idle;
    DrawAds(*AdNetwork::Current(), idle, kScreen);
    ASSERT_EQ(idle.quads().size(), 1u);
    EXPECT_EQ(idle.quads()[0].min, AdLayout::Banner(AdSize::Banner(), AdPosition::Bottom, kScreen).min);

    InterstitialAd ad("interstitial");
    ad.LoadAd({});
    app->RunFrames(1);
    ad.Show();
    engine::OverlayDrawList showing, closable;
    DrawAds(*AdNetwork::Current(), showing, kScreen);
    ASSERT_GT(showing.quads().size(), 2u);
    EXPECT_EQ(showing.quads()[1].min, (engine::Vector2{0, 0})) << "the backdrop covers the screen, over the banner";
    EXPECT_EQ(showing.quads()[1].max, kScreen);
    app->RunFor(1.1);
    DrawAds(*AdNetwork::Current(), closable, kScreen);
    const auto button = AdLayout::CloseButton(kScreen);
    auto drawsButton = [&](const engine::OverlayDrawList& list) {
        for (const auto& q : list.quads())
            if (q.min == button.min && q.max == button.max) return true;
        return false;
    };
    EXPECT_FALSE(drawsButton(showing));
    EXPECT_TRUE(drawsButton(closable));
}
