// Level 2 opens with the bike carried up a lift and thrown into the air; the rider takes over once it
// is down. A respawn at a checkpoint starts riding at once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameplayScene.h"
#include "LessonState.h"
#include "cameras/SmoothFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "level/tutorials/checkTrigger.h"
#include "menus/garage/BikeOwnership.h"
#include "riding/Motorcycle_Controller.h"

namespace {

using game::GameManager;
using game::Motorcycle_Controller;
using level_test::GameplayScene;
using tutorials_test::Observe;
using tutorials_test::RunTo;

const std::set<std::string> kAll = {"throttle", "brake", "left", "right", "jump", "pause"};

// A snapshot of one moment of the intro, held by value, so stepping the scene afterwards does not
// change it.
struct Seen {
    float bikeX, bikeHeight;
    bool riderDrives;  // the HUD drives the bike
    std::set<std::string> open;
    bool rigOnTheBike;
    float framingBack;  // how far the rendering camera is drawn back from the riding framing
};

// Needs a loaded scene, since the bike and the camera rig are dereferenced without a check.
Seen Look(const GameplayScene& scene) {
    const Motorcycle_Controller& bike = *Motorcycle_Controller::instance.get();
    const auto* rig = GameplayScene::Object("Main Camera")->GetComponent<game::SmoothFollow>();
    // The values fill Seen by position, so their order must follow its fields. The last one
    // negates the framing's local z: a z of -1.5 reads as drawn back by 1.5, and 0 is the riding
    // framing.
    return {bike.body->position().x,
            bike.body->position().y,
            bike.forMobile,
            Observe(scene.manager()).open,
            rig->target.get() == bike.body->transform(),
            -GameplayScene::Object("Main Camera/Framing")->transform()->localPosition().z};
}

// The path exists only with level 2's content loaded, and the result is dereferenced at once. It
// is looked up on each call, so no reference outlives a reload.
game::checkTrigger& Launch() {
    return *GameplayScene::Object("Level02/Intro/Launch")->GetComponent<game::checkTrigger>();
}

// The throttle held during the intro does nothing; pressed again once the HUD is back, it rides.
TEST(LevelTwoIntro, CarriesTheBikeUpThrowsItAndHandsItToTheRiderOnceItIsDown) {
    // Each bike gets its own scene and passes through the same four moments: on the lift, in the
    // air, handed over and riding.
    for (int bike : {0, 1, 2, 3}) {
        GameplayScene scene(2);
        engine::PlayerPrefs::SetInt("TutorialRace", 1);
        // The bike has to be confirmed before the load, because the scene picks the ridden bike as
        // it starts.
        game::ConfirmBike(bike);
        scene.Load();
        // The first press spans the intro and is released at 4.4 seconds. The second, at 4.6,
        // comes just after the check at 4.5, so the handover is seen with the throttle up.
        scene.Play("0.1 throttle down\n4.4 throttle up\n4.6 throttle down\n");
        RunTo(scene, 1.0f);
        Seen seen = Look(scene);
        EXPECT_GT(seen.bikeHeight, 2.5f) << "bike " << bike << ": on the lift";
        EXPECT_NEAR(seen.bikeX, 0.0f, 0.3f) << "bike " << bike << ": the throttle does not drive it off";
        EXPECT_FALSE(seen.riderDrives) << "bike " << bike;
        EXPECT_EQ(GameManager::currentTimer, 0.0f) << "bike " << bike << ": the intro is not on the clock";
        EXPECT_EQ(seen.open, std::set<std::string>{"pause"}) << "bike " << bike;
        EXPECT_GT(seen.framingBack, 1.0f) << "bike " << bike << ": the camera draws back for the launch";
        RunTo(scene, 2.5f);
        seen = Look(scene);
        EXPECT_TRUE(Launch().isDone) << "bike " << bike;
        // The lift alone is only required to pass 2.5, so a height above 8 shows that the throw
        // took place.
        EXPECT_GT(seen.bikeHeight, 8.0f) << "bike " << bike << ": thrown";
        EXPECT_FALSE(seen.rigOnTheBike) << "bike " << bike << ": the camera watches the throw";
        RunTo(scene, 4.5f);
        seen = Look(scene);
        EXPECT_TRUE(seen.riderDrives) << "bike " << bike;
        EXPECT_EQ(seen.open, kAll) << "bike " << bike;
        EXPECT_TRUE(seen.rigOnTheBike) << "bike " << bike;
        // Compared exactly with zero: the framing must have returned completely by now, not merely
        // be close.
        EXPECT_EQ(seen.framingBack, 0.0f) << "bike " << bike << ": the riding framing is back";
        EXPECT_FALSE(Launch().enabled()) << "bike " << bike;
        // This is 1.9 seconds after the second press, time enough for the bike to pass x = 5 and
        // for the clock, still at zero during the intro, to start.
        RunTo(scene, 6.5f);
        EXPECT_GT(Look(scene).bikeX, 5.0f) << "bike " << bike << ": rides off";
        EXPECT_GT(GameManager::currentTimer, 0.0f) << "bike " << bike;
        EXPECT_FALSE(Motorcycle_Controller::crashed) << "bike " << bike;
    }
}

TEST(LevelTwoIntro, IsSkippedByARespawnAtACheckpoint) {
    GameplayScene scene(2);
    // Both statics are set after the constructor's ordinary start and before the second load. The
    // checkpoint's x must not be 0, since a respawn at the start still launches.
    GameManager::isRespawn = true;
    GameManager::lastPointPosition = {25.0f, 0.0f, 0.0f};
    scene.Load();
    RunTo(scene, 3.0f);
    const Seen seen = Look(scene);
    // In the ordinary intro the bike is above 8 at 2.5 seconds, so a height below 1.5 at 3 seconds
    // shows that it was never thrown.
    EXPECT_LT(seen.bikeHeight, 1.5f);
    EXPECT_TRUE(seen.riderDrives);
    EXPECT_EQ(seen.open, kAll);
    EXPECT_TRUE(seen.rigOnTheBike);
    EXPECT_EQ(seen.framingBack, 0.0f);
    EXPECT_FALSE(Launch().isDone);
}

}  // namespace
