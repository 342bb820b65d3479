/*
 * Delivers the finish box to the rider and follows the run from the immediate effects to the
 * completion about four seconds later. run.Enter makes the contact except in one test, which moves
 * the box onto the rider for the physics to find. Until the delay is over the run can still crash,
 * and the event list shows which outcome was reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/Rigidbody.h"

namespace {

using crash_test::RunScene;
using game::BodyTrigger;
using testing::ElementsAre;

TEST(Finish, FireworksAndSoundsThenTheCompletionFourSecondsLater) {
    RunScene run(3);
    run.Enter(*run.finish);
    EXPECT_TRUE(BodyTrigger::finish);
    EXPECT_FALSE(run.hud->activeSelf());
    EXPECT_TRUE(run.manager->isCompleted);
    EXPECT_TRUE(run.manager->isFinished);
    EXPECT_TRUE(run.fireworks->activeSelf());
    EXPECT_EQ(run.manager->completeCamPos.get(), run.finish->transform()->GetChild(1)->gameObject());
    EXPECT_TRUE(run.manager->CompleteSound->isPlaying());
    EXPECT_TRUE(run.manager->FireWorkSound->isPlaying());
    EXPECT_EQ(run.bike->body->mass, 15.0f) << "the bike brakes hard";
    EXPECT_EQ(run.bike->body->drag, 4.0f);

    // 3.9 s and then 0.2 s more bracket the delay: nothing may be reported at 3.9, and the
    // completion must be there by 4.1.
    run.Seconds(3.9f);
    EXPECT_FALSE(run.completePanel->activeSelf());
    EXPECT_TRUE(run.Events().empty());
    run.Seconds(0.2f);
    EXPECT_TRUE(run.completePanel->activeSelf());
    EXPECT_FALSE(run.fireworks->activeSelf());
    EXPECT_THAT(run.Events(), ElementsAre("Completed_LV_03"));
}

TEST(Finish, TheRealFinishLineIsReachedThroughThePhysics) {
    RunScene run;
    run.finish->transform()->SetPosition(run.RiderPosition());
    run.Frames(2);
    EXPECT_TRUE(BodyTrigger::finish);
    EXPECT_FALSE(game::Motorcycle_Controller::crash);
}

TEST(Finish, CompletingLevel10ClosesTheFunnel) {
    RunScene run(10);
    run.Enter(*run.finish);
    run.Seconds(4.1f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("doneCycle"), 1);
    // The completion has stored the gate, so this crash adds no Failed event to the list.
    run.Enter(run.Box("Untagged", "Ground2", {500.0f, 0.0f, 0.0f}));
    EXPECT_THAT(run.Events(), ElementsAre("Completed_LV_10"));
}

TEST(Finish, AFatalContactBeforeTheCompletionStillCrashes) {
    RunScene run;
    run.Enter(*run.finish);
    run.Seconds(1.0f);
    run.Enter(run.Box("Untagged", "Ground2", {500.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(game::Motorcycle_Controller::crash);
    EXPECT_THAT(run.Events(), ElementsAre("Failed_LV_01_CP_00", "Failed_LV1empty"));
}

TEST(Finish, AMissingFireworkDoesNotHoldBackTheCompletion) {
    RunScene run;
    // Detaching the first child also shifts the ones behind it, so lookups by index under the
    // finish no longer find what they did.
    run.finish->transform()->GetChild(0)->SetParent(nullptr);
    run.Enter(*run.finish);
    run.Seconds(4.1f);
    EXPECT_TRUE(run.completePanel->activeSelf());
    EXPECT_THAT(run.Events(), ElementsAre("Completed_LV_01"));
}

}  // namespace
