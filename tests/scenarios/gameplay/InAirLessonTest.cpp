// Level 3's in-air lesson: in the flight off the big kicker, a back flip and then a front flip.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "GameplayScene.h"
#include "LessonState.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"

namespace {

using engine::PlayerPrefs;
using engine::Time;
using level_test::GameplayScene;
using tutorials_test::ExpectLesson;
using tutorials_test::RunTo;

const char* const kLeanBack = "Panels/Training/LeanBack";
const char* const kLeanForward = "Panels/Training/LeanForward";

TEST(InAirLesson, LeanBackUntilTheBackFlipThenForwardUntilTheFrontFlip) {
    struct Moment {
        float at;
        float timeScale;
        bool leanBack, leanForward;
        std::set<std::string> open;
    };
    const Moment moments[] = {
        {10.95f, 0.0f, true, false, {"left"}},  // at the top of the flight
        {11.1f, 1.0f, false, false, {"left"}},  // held: the bike turns back
        {11.3f, 0.0f, true, false, {"left"}},   // let go before the flip: it waits again
        {11.5f, 1.0f, false, false, {"left"}},
        {13.0f, 0.0f, false, true, {"right"}},  // the back flip is done: now forward
        {13.3f, 1.0f, false, false, {"right"}},
        {15.0f, 1.0f, false, false, {"throttle", "brake", "left", "right", "jump", "pause"}},
    };
    GameplayScene scene(3);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialLeftRight"), 1) << "offered once, even if never finished";
    // Forward is let go once the front flip is counted, as a player would, so the bike lands upright.
    scene.Play("0.5 throttle down\n11.0 left down\n11.2 left up\n11.4 left down\n13.2 right down\n14.65 right up\n");
    for (const Moment& m : moments) {
        RunTo(scene, m.at);
        ExpectLesson(scene.manager(), m.at, m.timeScale, m.open);
        EXPECT_EQ(GameplayScene::Shown(kLeanBack), m.leanBack) << "at " << m.at;
        EXPECT_EQ(GameplayScene::Shown(kLeanForward), m.leanForward) << "at " << m.at;
    }
    EXPECT_EQ(scene.manager().back_flips, 1);
    EXPECT_EQ(scene.manager().front_flips, 1);
}

TEST(InAirLesson, IsOfferedOncePerInstallation) {
    GameplayScene scene(3);
    PlayerPrefs::SetInt("TutorialLeftRight", 1);
    scene.Load();
    scene.Play("0.5 throttle down\n");
    RunTo(scene, 11.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameplayScene::Shown(kLeanBack));
}

}  // namespace
