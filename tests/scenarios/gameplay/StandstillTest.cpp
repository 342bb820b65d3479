// The run at a standstill: a pause or a lost focus freezes bike and clock and leaves no push
// behind, and a crash stops the clock for the rest of the attempt.
#include <gtest/gtest.h>

#include <string>

#include "GameplayScene.h"
#include "analytics/CustomAnalytics.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"

namespace {

using engine::Time;
using game::GameManager;
using game::Motorcycle_Controller;
using level_test::GameplayScene;

float BikeX() { return Motorcycle_Controller::instance.get()->body->position().x; }

// The bike's x after riding level 1 with the script for that long.
float RideLevelOne(const std::string& script, double seconds) {
    GameplayScene scene(1);
    scene.Play(script);
    scene.app->RunFor(seconds);
    return BikeX();
}

TEST(Standstill, APauseDuringTheLaunchPushLeavesTheBikeWhereTheRideWithoutItWouldBe) {
    // The game stands still 0.12 s into the 0.16 s push (0.1 s after the pause) until 3.6 s.
    const float paused = RideLevelOne("0.40 throttle down\n0.42 key Escape\n3.60 key Escape\n", 4.0);
    const float unpaused = RideLevelOne("0.40 throttle down\n0.42 throttle up\n", 0.92);
    EXPECT_NEAR(paused, unpaused, 0.01f) << "a push piled up under the pause throws the bike back";
}

TEST(Standstill, LosingFocusFreezesTheClockAndTheBikeUntilItComesBack) {
    GameplayScene scene(1);
    scene.Play("0 throttle down\n1 focus lost\n3 focus gained\n");
    scene.app->RunFor(1.1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const float clock = GameManager::currentTimer, x = BikeX();
    scene.app->RunFor(1.5);
    EXPECT_EQ(GameManager::currentTimer, clock);
    EXPECT_EQ(BikeX(), x);

    scene.app->RunFor(1.0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_GT(GameManager::currentTimer, clock + 0.5f);
    EXPECT_GT(BikeX(), x + 1.0f) << "the throttle held through the absence drives on";
}

TEST(Standstill, AfterACrashTheThrottleLeavesTheClockStoppedUntilTheRespawnedRunStartsIt) {
    GameplayScene scene(3);                        // no lesson near its start
    scene.Play("0 throttle down\n0 left down\n");  // over backwards
    for (int frame = 0; frame < 600 && !Motorcycle_Controller::crash; ++frame) scene.Frames(1);
    ASSERT_TRUE(Motorcycle_Controller::crash);
    const float stopped = GameManager::currentTimer;
    // Every press while crashed and respawning, and in the respawned run before its bike starts.
    for (int frame = 0; frame < 600 && Motorcycle_Controller::crash; ++frame) {
        if (GameManager* run = GameManager::instance.get().get()) run->isThrottledefine(true);
        scene.Frames(1);
    }
    ASSERT_EQ(game::CustomAnalytics::sent->back(), "Respawned_LV_03_CP_00");
    scene.Frames(30);
    EXPECT_EQ(GameManager::currentTimer, stopped);

    scene.manager().isThrottledefine(true);
    scene.Frames(60);
    EXPECT_NEAR(GameManager::currentTimer, stopped + 1.0f, 0.05f) << "a new attempt's first press";
}

TEST(Standstill, AtTheFinishTheThrottleLeavesTheClockStopped) {
    GameplayScene scene(1);
    GameManager& run = scene.manager();
    run.isThrottledefine(true);
    scene.Frames(30);
    run.isFinished = run.isCompleted = true;  // as the finish line leaves them
    const float stopped = GameManager::currentTimer;
    run.isThrottledefine(true);
    scene.Frames(30);
    EXPECT_EQ(GameManager::currentTimer, stopped);
}

}  // namespace
