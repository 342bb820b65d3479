/*
 * Plays VexTweener components in a headless app and checks where they move, when they may start
 * and how often they complete. Make builds a tween and shows it, Run advances frames, and the
 * tests then read the position together with the fixture's completions and plays. Both counters
 * belong to the fixture, so a test that makes several tweens has to reset them in between. Unless
 * a test configures otherwise, the tween runs linearly from x = 0 to x = 10.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/tweens/MenusTweenHolder.h"
#include "menus/tweens/VexEvents.h"
#include "menus/tweens/VexTweener.h"
#include "support/TestApp.h"

namespace {

using game::VexTweener;

// A tween on a fresh scene object, set up by `configure` before the object first shows.
class Tween : public ::testing::Test {
protected:
    VexTweener& Make(const std::function<void(VexTweener&)>& configure, bool onCanvas = false) {
        engine::GameObject* object = engine::GameObject::Create("Tweened");
        if (onCanvas) {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            object->transform()->SetParent(canvas->transform(), false);
            // x is 0 and y is not, which gives the slide-in test one axis that moves and one that
            // must stay.
            object->AddComponent<engine::RectTransform>()->anchoredPosition = {0.0f, -250.0f};
        }
        // Hidden before the component is added, so the configured fields and the completion
        // listener are in place when the object shows. Showing it can already move it: the
        // slide-in test reads its start position before a frame has run.
        object->SetActive(false);
        auto* tween = object->AddComponent<VexTweener>();
        tween->UseSlidersForPosition = false;
        tween->tweenBegin = {0, 0, 0};
        tween->tweenFinish = {10, 0, 0};
        tween->ease = game::Ease::Linear;
        configure(*tween);
        tween->onComplete.AddListener([this] { ++completions; });
        object->SetActive(true);
        return *tween;
    }
    // Frames until `seconds` of game time passed, counting the plays that start meanwhile.
    void Run(VexTweener& tween, double seconds) {
        // The small slack in the loop keeps rounding in the summed frame times from costing an
        // extra frame.
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-6) {
            // A new play is recognised by its changed start time, so two starts within one frame
            // would count as one.
            const float started = tween.startTime;
            app->RunFrames(1);
            if (tween.startTime != started) ++plays;
        }
    }

    testing_support::TestApp app;
    int completions = 0;
    int plays = 1;  // the one started when it shows
};

TEST_F(Tween, TheFirstStartIsTakenEvenInTheScenesFirstMoments) {
    VexTweener& tween = Make([](VexTweener& t) { t.PlayTweenOnStart = false; });
    Run(tween, 0.05);
    // Makes sure the start really falls in the scene's first 0.1 s, where a gate that took time
    // zero for an earlier start would refuse it.
    ASSERT_LT(engine::Time::timeSinceLevelLoad(), 0.1f);
    EXPECT_TRUE(tween.StartTween());
    Run(tween, 0.5);
    EXPECT_NEAR(tween.transform()->position().x, 5.0f, 0.2f) << "moving along its curve";
}

TEST_F(Tween, ASecondStartWithinTheRepeatDelayIsIgnored) {
    VexTweener& tween = Make([](VexTweener& t) { t.PlayTweenOnStart = false; });
    Run(tween, 0.5);
    EXPECT_TRUE(tween.StartTween());
    Run(tween, 0.05);
    EXPECT_FALSE(tween.StartTween());
    // Now 0.11 s after the accepted start but only 0.06 s after the refused one, so a refused call
    // must not restart the delay.
    Run(tween, 0.06);
    EXPECT_TRUE(tween.StartTween());
}

TEST_F(Tween, RepeatsPlayInFullAndCompleteOnceAtTheEndOfTheLast) {
    struct Case {
        const char* what;
        float duration;
        float repeatDelay;
    };
    // A repeat the start gate holds back waits for the gate instead of being lost.
    const Case cases[] = {{"one second plays", 1.0f, 0.1f}, {"plays shorter than the gate", 0.03f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        completions = 0;
        plays = 1;
        VexTweener& tween = Make([&](VexTweener& t) {
            t.timetoFinishTween = c.duration;
            t.TweenRepeatDelay = c.repeatDelay;
            t.tweenRepeatCount = 2;
        });
        // Seconds until the third play starts: 2 * 1.0 = 2 in the first case, and 2 * 0.1 = 0.2 in
        // the second, where the gate outlasts the 0.03 s play.
        const double third = 2 * std::max(c.duration, c.repeatDelay);
        Run(tween, third + c.duration / 2);
        EXPECT_EQ(plays, 3);
        EXPECT_EQ(completions, 0) << "not when the last play starts";
        // Runs past both the last play's end and the gate, so an unwanted fourth play would have
        // started and been counted.
        Run(tween, c.duration + 0.2);
        EXPECT_EQ(plays, 3);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(tween.transform()->position().x, 10.0f);
    }
}

// Several frames pass, so a count of one also shows that completion isn't raised again on each
// frame.
TEST_F(Tween, ATweenOfNoDurationCompletesAtOnce) {
    VexTweener& tween = Make([](VexTweener& t) {
        t.timetoFinishTween = 0.0f;
        t.canDisableScript = true;
    });
    Run(tween, 0.05);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(tween.transform()->position().x, 10.0f);
    EXPECT_FALSE(tween.enabled());
}

TEST_F(Tween, AUiElementSlidesInFromAHundredOnAnAxisAtZero) {
    VexTweener& tween = Make(
        [](VexTweener& t) {
            t.UseSlidersForPosition = true;
            t.ease = game::Ease::EaseOutBounce;
            t.OutX = 2.0f;
        },
        true);
    const auto* rect = tween.GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 200.0f) << "from 100 x OutX";
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -250.0f) << "no motion where the coordinate is not 0";
    Run(tween, 0.5);
    // Halfway the bounce has covered 0.765625 of the way: 200 - 200 * 0.765625 is about 46.9. The
    // tolerance of 4 allows for the frame not landing exactly on 0.5 s.
    EXPECT_NEAR(rect->anchoredPosition.x, game::Evaluate(game::Ease::EaseOutBounce, 0.5f, 200.0f, -200.0f, 1.0f), 4.0f);
    Run(tween, 0.6);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tween, TweensAndGroupsStartByName) {
    VexTweener& named = Make([](VexTweener& t) {
        t.PlayTweenOnStart = false;
        t.ScriptName = "Badge";
    });
    auto* holder = engine::GameObject::Create("Holder")->AddComponent<game::MenusTweenHolder>();
    // The group is called by "MainMenu" further down, not by this full name, and must still be
    // found.
    holder->MenuTweens.push_back({"MainMenuPanels", {&named}});
    Run(named, 0.2);
    game::VexEvents::VexTweenCall->Invoke("Other");
    EXPECT_FALSE(named.PlayTweenOnStart);
    game::VexEvents::VexTweenCall->Invoke("Badge");
    EXPECT_TRUE(named.PlayTweenOnStart);
    Run(named, 1.2);
    EXPECT_FLOAT_EQ(named.transform()->position().x, 10.0f);
    // A group plays its tweens back to where they began.
    game::VexEvents::PlayMenuTween->Invoke("MainMenu");
    Run(named, 1.2);
    EXPECT_FLOAT_EQ(named.transform()->position().x, 0.0f);
}

}  // namespace
