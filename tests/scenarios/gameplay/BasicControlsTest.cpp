// Level 1's basic-controls lesson: each lesson zone stops the ride and hands the player one control.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "GameplayScene.h"
#include "LessonState.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "riding/Motorcycle_Controller.h"

namespace {

using engine::Time;
using game::Motorcycle_Controller;
using level_test::GameplayScene;
using tutorials_test::ExpectLesson;
using tutorials_test::RunTo;

// The shipped demo's presses: one for each of the four lesson zones.
const char* const kLessonPresses =
    "0.5 throttle down\n3.0 throttle up\n3.2 throttle down\n6.5 brake down\n6.6 brake up\n"
    "10.5 left down\n10.6 left up\n15.5 key Space down\n15.6 key Space up\n";

const char* const kScreen = "Panels/Training/Basics";
const char* const kText = "Panels/Training/Basics/Instruction/Label";

TEST(BasicControls, EachZoneStopsTheRideUntilItsOneControlIsPressed) {
    struct Moment {
        float at;
        float timeScale;
        const char* text;  // "" while the lesson screen is hidden
        std::set<std::string> open;
    };
    // The rows follow the presses in rising time, because one ride is stepped through them all.
    // Letting the throttle go at 3.0 leaves the ride stopped at 3.1, and the new press at 3.2 has
    // it moving by 3.4. A finished lesson leaves its control open for the riding that follows,
    // while a waiting one closes everything but its own control and pause.
    const Moment moments[] = {
        {2.9f, 0.0f, "Press Throttle", {"throttle", "pause"}},
        {3.1f, 0.0f, "Press Throttle", {"throttle", "pause"}},  // letting go is no press
        {3.4f, 1.0f, "", {"throttle", "pause"}},
        {6.2f, 0.0f, "Press Brake", {"brake", "pause"}},  // the held throttle takes no new touch
        {6.7f, 1.0f, "", {"throttle", "brake", "pause"}},
        {10.2f, 0.0f, "Press Left / Right to Balance", {"left", "right", "pause"}},
        {10.7f, 1.0f, "", {"throttle", "brake", "left", "right", "pause"}},
        {15.3f, 0.0f, "Press Jump", {"jump", "pause"}},
        {15.8f, 1.0f, "", {"throttle", "brake", "left", "right", "jump", "pause"}},
    };
    GameplayScene scene(1);
    scene.Play(kLessonPresses);
    for (const Moment& m : moments) {
        RunTo(scene, m.at);
        ExpectLesson(scene.manager(), m.at, m.timeScale, m.open);
        // An empty text stands for a hidden screen, so visibility is compared with whether the row
        // has any text; the label is read when it does.
        EXPECT_EQ(GameplayScene::Shown(kScreen), *m.text != '\0') << "at " << m.at;
        if (*m.text) {
            EXPECT_EQ(GameplayScene::TextOf(kText), m.text) << "at " << m.at;
        }
    }
    // The flag for the last step shows that the whole lesson was completed and not merely that the
    // ride is moving.
    EXPECT_TRUE(Motorcycle_Controller::isJumpTurorial);
}

TEST(BasicControls, TheBalanceStepFollowsTheChosenControl) {
    struct Case {
        int control;
        const char* text;
        bool tiltPicture, pointer, leanButtons;
    };
    // With control 0 the step shows the pointer and the lean buttons; with 1 it shows the tilt
    // picture in their place.
    const Case cases[] = {
        {0, "Press Left / Right to Balance", false, true, true},
        {1, "Tilt to Balance", true, false, false},
    };
    for (const Case& c : cases) {
        GameplayScene scene(1);
        // The choice is stored before the scene loads, so the level comes up with it already made.
        engine::PlayerPrefs::SetInt("control", c.control);
        scene.Load();
        // With the first two steps marked as done, the first zone asks for balance. It is reached
        // by 2.9 s, the same moment at which the test above finds the throttle step.
        Motorcycle_Controller::isAccelerateTurorial = true;
        Motorcycle_Controller::isBrakeTurorial = true;
        scene.Play("0.5 throttle down\n");
        RunTo(scene, 2.9f);
        EXPECT_EQ(Time::timeScale(), 0.0f) << c.control;
        EXPECT_EQ(GameplayScene::TextOf(kText), c.text);
        EXPECT_EQ(GameplayScene::Shown("Panels/Training/Basics/TiltPicture"), c.tiltPicture) << c.control;
        EXPECT_EQ(GameplayScene::Shown("Panels/Training/Basics/Hints"), c.pointer) << c.control;
        EXPECT_EQ(GameplayScene::Shown("HUD/Controls/LeftRight/Left"), c.leanButtons) << c.control;
        if (c.tiltPicture) {
            // With no lean buttons, tapping the picture goes on.
            scene.Play("0 tap 640 360\n");
            // The tap needs a few frames to be played and take effect before the ride is checked.
            scene.Frames(3);
            EXPECT_EQ(Time::timeScale(), 1.0f);
            EXPECT_TRUE(Motorcycle_Controller::isLeftRightTurorial);
        }
    }
}

TEST(BasicControls, AZoneAfterTheLastStepLetsTheRideGoOn) {
    GameplayScene scene(1);
    // All four steps are marked as done before the ride begins, so the zone has none left to
    // teach.
    for (auto* done : {&Motorcycle_Controller::isAccelerateTurorial, &Motorcycle_Controller::isBrakeTurorial,
                       &Motorcycle_Controller::isLeftRightTurorial, &Motorcycle_Controller::isJumpTurorial})
        *done = true;
    scene.Play("0.5 throttle down\n");
    // An unfinished lesson has the ride stopped by 2.9 s, so at 4.0 s the bike has had time to
    // meet the first zone and go on.
    RunTo(scene, 4.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameplayScene::Shown(kScreen));
    EXPECT_FALSE(scene.manager().isTutorialInProgress);
}

TEST(BasicControls, NothingButTheLessonsControlUnfreezesAWaitingLesson) {
    struct Way {
        const char* name;
        std::function<void(GameplayScene&)> tryIt;
    };
    // These are the ways by which an ordinary pause might end. Resuming is tried both after a
    // pause and without one, since either could set the time running again behind the lesson's
    // back.
    const Way ways[] = {
        {"back key", [](GameplayScene& s) { s.PressKey("Escape"); }},
        {"pause key", [](GameplayScene& s) { s.PressKey("P"); }},
        {"pause then resume",
         [](GameplayScene& s) {
             s.manager().Buttonsargs("Pause");
             // The pause is left standing for some frames, so that resuming acts on a pause that
             // has taken hold.
             s.Frames(10);
             s.manager().Buttonsargs("Resume");
         }},
        {"resume", [](GameplayScene& s) { s.manager().Buttonsargs("Resume"); }},
        {"focus lost and regained",
         [](GameplayScene& s) {
             s.app->SetFocus(false);
             s.Frames(5);
             s.app->SetFocus(true);
         }},
    };
    for (const Way& way : ways) {
        GameplayScene scene(1);
        scene.Play("0.5 throttle down\n");
        RunTo(scene, 2.9f);
        // The ride must already be stopped here, or the same check after the attempt would say
        // nothing about it. A failure ends the whole test, including the ways still to come.
        ASSERT_EQ(Time::timeScale(), 0.0f) << way.name;
        way.tryIt(scene);
        // Sixty frames give a late effect time to show, such as a resume that acts some frames
        // after the call.
        scene.Frames(60);
        EXPECT_EQ(Time::timeScale(), 0.0f) << way.name;
        // Time would also stand still under an open pause menu, so the menu must be closed and the
        // lesson screen showing to prove that the lesson is what holds the ride.
        EXPECT_FALSE(scene.manager().LevelPausePanel->activeSelf()) << way.name;
        EXPECT_TRUE(GameplayScene::Shown(kScreen)) << way.name;
    }
}

}  // namespace
