#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdTestRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/sdk/AdLayout.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "support/SdkTestApp.h"

using namespace engine::sdk;
using testing::ElementsAre;

namespace {

const engine::Vector2 kScreen{1280, 720};

engine::Vector2 Centre(const ScreenRect& r) { return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2}; }

// A game screen whose one button covers the whole window, under whatever the network shows.
class AdOverGameUi : public testing::Test {
protected:
    AdOverGameUi() : app(NetworkSettings()) {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* object = engine::GameObject::Create("WholeScreenButton");
        object->transform()->SetParent(canvas->transform(), false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        object->AddComponent<engine::UIImage>();
        object->AddComponent<engine::Button>()->onClick.AddListener([this] { ++gameClicks; });
    }

    // A press and its release at a window point (origin top left), a frame each.
    void TapAt(engine::Vector2 point) {
        for (auto type : {engine::InputEvent::Type::PointerDown, engine::InputEvent::Type::PointerUp}) {
            engine::InputEvent event;
            event.type = type;
            event.position = point;
            engine::InputEvents::Push(event);
            app->RunFrames(1);
        }
    }
    bool shown() { return AdNetwork::Current()->fullScreen().has_value(); }

    testing_support::SdkTestApp app;
    AdRecorder recorder;
    int gameClicks = 0;
};

TEST_F(AdOverGameUi, AFullScreenAdTakesEveryPressAndClosesFromItsButtonOnceItShows) {
    InterstitialAd ad("interstitial");
    ad.SetEvents(recorder.FullScreen());
    ad.LoadAd({});
    app->RunFrames(1);
    ad.Show();
    app->RunFrames(1);
    const engine::Vector2 close = Centre(AdLayout::CloseButton(kScreen));

    TapAt(close);
    EXPECT_TRUE(shown()) << "the close button shows only once the countdown ended";
    app->RunFor(1.1);
    TapAt({640, 360});
    EXPECT_TRUE(shown());
    TapAt(close);
    EXPECT_FALSE(shown());
    EXPECT_EQ(gameClicks, 0) << "no press on the ad reached the game";

    TapAt(close);
    EXPECT_EQ(gameClicks, 1) << "with the ad gone the game hears presses again";
    app->RunFrames(1);
    EXPECT_THAT(recorder.events(), ElementsAre("loaded", "opening", "paid", "closed"));
}

TEST_F(AdOverGameUi, ABannerTakesThePressesOnItsOwnRectangleOnly) {
    BannerView banner("banner", AdSize::Banner(), AdPosition::Bottom);
    banner.SetEvents(recorder.Banner());
    banner.LoadAd({});
    app->RunFrames(2);
    const ScreenRect rect = AdLayout::Banner(AdSize::Banner(), AdPosition::Bottom, kScreen);

    TapAt(Centre(rect));
    EXPECT_EQ(gameClicks, 0);
    TapAt({rect.min.x - 5, Centre(rect).y});
    EXPECT_EQ(gameClicks, 1);
    banner.Hide();
    app->RunFrames(1);
    TapAt(Centre(rect));
    EXPECT_EQ(gameClicks, 2) << "a hidden banner takes nothing";
    EXPECT_THAT(recorder.events(), ElementsAre("loaded", "paid", "opening", "closed"));
}

}  // namespace
