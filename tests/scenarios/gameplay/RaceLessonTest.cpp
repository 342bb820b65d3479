// Level 2's race lesson: once per installation the ride stops until the throttle is held.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "GameplayScene.h"
#include "LessonState.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "level/tutorials/disableTutorial.h"

namespace {

using engine::PlayerPrefs;
using engine::Time;
using level_test::GameplayScene;
using tutorials_test::ExpectLesson;
using tutorials_test::Observe;
using tutorials_test::RunTo;

const char* const kOverlay = "Panels/Training/Throttle";
const char* const kHint = "Level02/RaceLesson/Hints/Arrow1";
const std::set<std::string> kAll = {"throttle", "brake", "left", "right", "jump", "pause"};

TEST(RaceLesson, TheRideGoesOnlyWhileTheThrottleIsHeldUntilTheLessonEnds) {
    struct Moment {
        float at;
        float timeScale;
        bool overlay, hints;
        std::set<std::string> open;
    };
    const Moment moments[] = {
        {5.4f, 1.0f, false, false, kAll},         // down from the intro and riding
        {6.4f, 0.0f, true, true, {"throttle"}},   // the lesson's start: only the throttle takes touches
        {6.6f, 0.0f, true, true, {"throttle"}},   // letting go while it waits changes nothing
        {6.8f, 1.0f, false, true, {"throttle"}},  // held: the ride goes on
        {7.6f, 0.0f, true, true, {"throttle"}},   // let go: it stops again
        {7.9f, 1.0f, false, true, {"throttle"}},
        {18.5f, 1.0f, false, true, kAll},  // past the lesson's end everything is open again
    };
    GameplayScene scene(2);
    scene.Play("4.4 throttle down\n6.5 throttle up\n6.7 throttle down\n7.5 throttle up\n7.8 throttle down\n");
    for (const Moment& m : moments) {
        RunTo(scene, m.at);
        ExpectLesson(scene.manager(), m.at, m.timeScale, m.open);
        EXPECT_EQ(GameplayScene::Shown(kOverlay), m.overlay) << "at " << m.at;
        EXPECT_EQ(GameplayScene::Shown(kHint), m.hints) << "at " << m.at;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialRace"), 1);
    EXPECT_TRUE(game::disableTutorial::is3rdLevelTut);
}

TEST(RaceLesson, IsShownOncePerInstallation) {
    GameplayScene scene(2);
    PlayerPrefs::SetInt("TutorialRace", 1);
    scene.Load();
    scene.Play("4.4 throttle down\n6.4 throttle up\n6.6 throttle down\n");
    RunTo(scene, 6.3f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameplayScene::Shown(kOverlay));
    EXPECT_EQ(Observe(scene.manager()).open, kAll);
    // Two seconds in, the run also counts the lesson as over, so letting go never stops the ride.
    EXPECT_TRUE(game::disableTutorial::is3rdLevelTut);
    RunTo(scene, 6.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
