// The overlay shown while an ad loads.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "menus/startup/LoadingOverlays.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;

// The overlay with its close button, seconds label and pause count, built as a scene would wire it.
struct Overlay {
    Overlay() {
        root = GameObject::Create("Overlay");
        // The root is switched off before the overlay component is added and stays off until a
        // test activates it, so the fields below, and a test's own speed and time scale, are in
        // place when the overlay first shows.
        root->SetActive(false);
        close = GameObject::Create("Close");
        seconds = GameObject::Create("Seconds");
        seconds->AddComponent<engine::Text>();
        timer = GameObject::Create("Timer")->AddComponent<engine::Text>();
        overlay = root->AddComponent<game::for_loading>();
        overlay->crossButton = close;
        overlay->textind = seconds;
        overlay->timer = timer;
        overlay->speed = 1.0f;
    }
    testing_support::TestApp app;
    GameObject* root;
    GameObject* close;
    GameObject* seconds;
    engine::Text* timer;
    game::for_loading* overlay;
};

TEST(AdLoadingOverlay, OnAPausedGameItCountsDownInRealTimeAndOffersCloseAfterTenSeconds) {
    Overlay o;
    engine::Time::SetTimeScale(0.0f);
    o.root->SetActive(true);
    EXPECT_FALSE(o.close->activeSelf());
    o.app->RunFor(1.05);
    EXPECT_EQ(o.timer->text, "9");
    // 1.05 s and 8.9 s make 9.95 s, just short of ten, so close is still hidden; the next 0.1 s
    // takes the total to 10.05 s.
    o.app->RunFor(8.9);
    EXPECT_FALSE(o.close->activeSelf());
    o.app->RunFor(0.1);
    EXPECT_EQ(o.timer->text, "0");
    EXPECT_TRUE(o.close->activeSelf());
    EXPECT_FALSE(o.seconds->activeSelf());
}

TEST(AdLoadingOverlay, OnARunningGameItShowsTheSecondsLeftUntilClose) {
    Overlay o;
    // At speed 3 close is up after 0.9 s plus 2.2 s, 3.1 s in all. The timer label stays empty, as
    // it belongs to the countdown of a paused game.
    o.overlay->speed = 3.0f;
    o.root->SetActive(true);
    o.app->RunFor(0.9);
    EXPECT_EQ(o.seconds->GetComponent<engine::Text>()->text, "7");
    EXPECT_EQ(o.timer->text, "");
    o.app->RunFor(2.2);
    EXPECT_TRUE(o.close->activeSelf()) << "the bar ran out before the ten seconds";
}

}  // namespace
