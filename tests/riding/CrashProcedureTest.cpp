/*
 * Crashes the ride inside a RunScene and checks what follows: the static flags on
 * Motorcycle_Controller, the torn joints, the HUD, the camera and the ordered list of reported
 * events. A contact arrives as a real overlap stepped by Frames, through run.Enter for the rider's
 * trigger, or through Hit for the solid head. Boxes at x = 500 stand far from the bike and touch
 * nothing until a test delivers them by hand. The flags are static and outlive a scene, so every
 * case starts with a RunScene of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RunScene.h"
#include "cameras/SmoothFollow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackDispatch.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "riding/player.h"

namespace {

using crash_test::RunScene;
using game::Motorcycle_Controller;
using testing::ElementsAre;

TEST(Crash, TheRiderHittingGroundEndsTheRunOnce) {
    RunScene run(1);
    run.Frames(10);
    ASSERT_FALSE(Motorcycle_Controller::crash) << "standing at the start is no crash";
    // Looked up after the frames above, because the bike may settle and move the head; the rock
    // has to overlap it for the physics to report the contact.
    const engine::Vector3 head = run.bikeRoot->transform()->Find("Rider/Torso/Head")->position();
    run.Box("Untagged", "Rock", head, {0.6f, 0.6f, 0.6f}, false);
    run.Frames(2);

    EXPECT_TRUE(Motorcycle_Controller::crash);
    EXPECT_TRUE(Motorcycle_Controller::crashed);
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    EXPECT_FALSE(run.hud->activeSelf());
    EXPECT_TRUE(run.manager->isCompleted) << "the clock stops";
    EXPECT_FALSE(run.bike->leftHand || run.bike->rightHand || run.bike->leftFoot || run.bike->rightFoot ||
                 run.bike->hips)
        << "the rider is torn off";
    const int bikeLayer = engine::LayerMask::NameToLayer("Motorcycle");
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(bikeLayer, engine::LayerMask::NameToLayer("Ragdoll")));
    EXPECT_EQ(run.bike->body->constraints, engine::RigidbodyConstraints::None);
    EXPECT_TRUE(run.bikeRoot->transform()->Find("Body/Wreck")->gameObject()->activeSelf());
    EXPECT_FALSE(run.bikeRoot->transform()->Find("Body/Tank")->gameObject()->activeSelf());
    // ElementsAre fixes both the count and the order. The first event pads the level to two
    // digits; the second writes it plain and ends with the hurdle name, or with "empty" when none
    // is set. Level 1 gives LV_01 and LV1empty, while level 12 with HurdleB gives LV_12 and
    // LV12HurdleB.
    EXPECT_THAT(run.Events(), ElementsAre("Failed_LV_01_CP_00", "Failed_LV1empty"));

    // The ragdoll keeps bouncing: nothing more happens.
    run.Box("Untagged", "Rock2", run.RiderPosition(), {0.6f, 0.6f, 0.6f}, false);
    // The second rock comes through the physics and this wall through the callback, so both routes
    // are tried after the first crash.
    run.Enter(run.Box("Untagged", "Wall", {500.0f, 0.0f, 0.0f}));
    run.Frames(5);
    EXPECT_EQ(run.Events().size(), 2u);
}

// The levels sit on both sides of each border: 10 is still delayed, 11 and 19 are not, and 20 is
// delayed again. A delayed fail shows as a pending invoke with isFail still 0; otherwise isFail is
// 1 after a single frame.
TEST(Crash, TheLevelDecidesBetweenTheDelayedFailAndTheFailCheck) {
    struct Case {
        int level;
        bool delayed;  // WaitForSeondsssFail: decided 1.77 s later; CheckLevelFail: counted at once
    };
    for (const Case c :
         {Case{1, true}, Case{10, true}, Case{11, false}, Case{19, false}, Case{20, true}, Case{31, true}}) {
        RunScene run(c.level);
        run.Enter(run.Box("Untagged", "Ground2", {500.0f, 0.0f, 0.0f}));
        run.Frames(1);
        EXPECT_EQ(run.manager->IsInvoking("CheckLevelForJungleFail"), c.delayed) << "level " << c.level;
        EXPECT_EQ(game::GameManager::isFail, c.delayed ? 0 : 1) << "level " << c.level;
    }
}

TEST(Crash, KnownZonesAreHarmless) {
    // Zones with nothing to do on entry, then zones whose entry only changes the ride.
    const char* const harmless[] = {"SketchFab",         "boost",   "Checkpoint",     "Breakable",   "fly",
                                    "flyJungle",         "left",    "flyleft",        "flyDown",     "right",
                                    "uperneechay",       "jump",    "startEngine",    "autoRotate",  "SpeedIncreasor",
                                    "dirtParticles",     "Booster", "doneJumpLevel2", "autoStable",  "DontFail",
                                    "checkFailInHurdle", "gravity", "speedDecreaser", "RollingDrums"};
    for (const char* tag : harmless) {
        // A new scene per tag keeps the ride changes of one zone, such as gravity, from reaching
        // the next.
        RunScene run;
        run.Enter(run.Box(tag, "Zone", {500.0f, 0.0f, 0.0f}));
        EXPECT_FALSE(Motorcycle_Controller::crash) << tag;
        EXPECT_TRUE(run.Events().empty()) << tag;
    }
}

TEST(Crash, AFailingStepDoesNotStopTheOthers) {
    RunScene run(12);
    engine::Destroy(static_cast<engine::Component*>(run.bike->leftHand.get()));
    // The frame lets the destroyed hand joint go before the crash, so tearing the rider off meets
    // a missing joint.
    run.Frames(1);
    run.manager->HUDPanel = nullptr;  // the controls step fails
    run.rider->fire = nullptr;        // the wreck step fails
    run.manager->hurdleName = "HurdleB";
    run.Enter(run.Box("Untagged", "Ground2", {500.0f, 0.0f, 0.0f}));
    run.Frames(1);
    EXPECT_FALSE(run.bike->hips) << "the other joints go";
    EXPECT_TRUE(Motorcycle_Controller::crashed);
    EXPECT_EQ(game::GameManager::isFail, 1) << "the level-run controller still hears of it";
    EXPECT_THAT(run.Events(), ElementsAre("Failed_LV_12_CP_0", "Failed_LV12HurdleB"));
}

TEST(Crash, TheRiderTriggerComesOffAndTheCameraFilmsTheExplosion) {
    RunScene run;
    // Nothing here assigns this object to the bike or the rider, so the crash has to find it in
    // the scene.
    engine::GameObject* explosion = engine::GameObject::Create("MobileExplosion7");
    run.Enter(run.Box("Untagged", "Ground2", {500.0f, 0.0f, 0.0f}));
    EXPECT_EQ(run.rider->transform()->parent(), nullptr);
    EXPECT_EQ(run.camera->GetComponent<game::SmoothFollow>()->target.get(), explosion->transform());
}

TEST(Crash, TheStoredGateSilencesTheFailEvents) {
    RunScene run;
    // The gate covers the reports alone, and the crash itself still happens. Completing level 10
    // stores the same key.
    engine::PlayerPrefs::SetInt("doneCycle", 1);
    run.Enter(run.Box("Untagged", "Ground2", {500.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Motorcycle_Controller::crash);
    EXPECT_TRUE(run.Events().empty());
}

// The rider's solid body.
class RiderBody : public testing::Test {
protected:
    // Delivers a collision to the head without a physics step. The handler runs inside this call,
    // so results can be read right after it.
    void Hit(engine::GameObject& other) {
        engine::Collision collision;
        collision.collider = other.GetComponent<engine::Collider>();
        collision.gameObject = &other;
        collision.transform = other.transform();
        engine::CallbackDispatch::CollisionEnter(*head, collision);
    }
    // A direct-route level: a crash here counts a failure instead of reloading the scene for a respawn.
    RunScene run{12};
    // Initialised from run, so it has to stay declared below it.
    engine::GameObject* head = run.bikeRoot->transform()->Find("Rider/Torso/Head")->gameObject();
};

TEST_F(RiderBody, TheBikesOwnPartsAndRollingDrumsAreNoCrash) {
    Hit(*run.bike->body->gameObject());
    engine::GameObject& drum = run.Box("RollingDrums", "Drum", {500.0f, 0.0f, 0.0f}, {1, 1, 1}, false);
    auto* rumble = drum.AddComponent<engine::AudioSource>();
    // Without this the source could start by itself, and isPlaying would not prove that the hit
    // started it.
    rumble->playOnAwake = false;
    rumble->clip = engine::AudioClip::Load("sounds/coin.ogg");
    Hit(drum);
    EXPECT_FALSE(Motorcycle_Controller::crash);
    EXPECT_TRUE(rumble->isPlaying());
}

TEST_F(RiderBody, AnythingElseCrashesWithTheHudGoneAndTheCameraOnTheExplosion) {
    run.bike->explosion = engine::GameObject::Create("Explosion");
    Hit(run.Box("Untagged", "Ground2", {500.0f, 0.0f, 0.0f}, {1, 1, 1}, false));
    EXPECT_TRUE(Motorcycle_Controller::crashed);
    EXPECT_FALSE(run.hud->activeSelf());
    EXPECT_EQ(run.camera->GetComponent<game::SmoothFollow>()->target.get(), run.bike->explosion->transform());
    EXPECT_EQ(head->transform()->parent()->gameObject()->name, "Torso") << "the rider's body stays where it is";
    EXPECT_THAT(run.Events(), ElementsAre("Failed_LV_12_CP_0", "Failed_LV12empty"));
}

TEST_F(RiderBody, ABreakableCrateFliesOffAndGoes) {
    engine::GameObject& crate = run.Box("Breakable", "Crate", {500.0f, 0.5f, 0.0f}, {1, 1, 1}, false);
    Hit(crate);
    ASSERT_NE(crate.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(crate.GetComponent<engine::Rigidbody>()->mass, 100.0f);
    // The reference turns false once its object is destroyed. 4.9 s and then 0.2 s more bracket a
    // lifetime of five seconds: still there at 4.9, gone by 5.1.
    engine::Ref<engine::GameObject> alive(&crate);
    run.Seconds(4.9f);
    EXPECT_TRUE(alive);
    run.Seconds(0.2f);
    EXPECT_FALSE(alive);
}

}  // namespace
