/*
 * Checks what the bike's wheels do when they touch, enter or leave things in a level. Most tests
 * put a tagged box far from the bike and hand a wheel a made-up contact, so one reaction can be
 * seen without riding to it; a few let the physics move the bike. The outcome is read from static
 * flags shared by the wheel and bike classes, from components in the scene and from the events
 * sent. Delayed effects are checked by running the scene up to and past their moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RunScene.h"
#include "cameras/SmoothFollow.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ConstantVelocityMover.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackDispatch.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "riding/Launches.h"
#include "riding/collide.h"

namespace {

using crash_test::RunScene;
using engine::GameObject;
using engine::Vector3;
using game::collide;
using game::Motorcycle_Controller;
using testing::ElementsAre;

// Far enough ahead that the standing bike does not reach the box by itself during these short
// runs, so the contacts come from the test.
constexpr Vector3 kAside{500.0f, 0.0f, 0.0f};

class Wheels : public testing::Test {
protected:
    explicit Wheels(int level = 1) : run(level) {}

    GameObject& Front() { return *run.bike->frontWheel->gameObject(); }
    GameObject& Rear() { return *run.bike->rearWheel->gameObject(); }
    // Fills in the other object's collider, object and transform; the remaining fields keep their
    // defaults, so reactions that need contact points or speeds cannot be tested this way.
    static engine::Collision ContactWith(GameObject& other) {
        engine::Collision c;
        c.collider = other.GetComponent<engine::Collider>();
        c.gameObject = &other;
        c.transform = other.transform();
        return c;
    }
    void Hit(GameObject& wheel, GameObject& other) {
        engine::CallbackDispatch::CollisionEnter(wheel, ContactWith(other));
    }
    void Touch(GameObject& wheel, GameObject& other) {
        engine::CallbackDispatch::CollisionStay(wheel, ContactWith(other));
    }
    void Lose(GameObject& wheel, GameObject& other) {
        engine::CallbackDispatch::CollisionExit(wheel, ContactWith(other));
    }
    void EnterZone(GameObject& wheel, GameObject& zone) {
        engine::CallbackDispatch::TriggerEnter(wheel, *zone.GetComponent<engine::Collider>());
    }
    void LeaveZone(GameObject& wheel, GameObject& zone) {
        engine::CallbackDispatch::TriggerExit(wheel, *zone.GetComponent<engine::Collider>());
    }
    // A solid one-unit cube, for collision callbacks. Zones meant for trigger callbacks are made
    // with Box directly, which makes triggers by default.
    GameObject& Solid(const char* tag, const char* name = "Thing") {
        return run.Box(tag, name, kAside, {1, 1, 1}, false);
    }

    RunScene run;
};

// Both flags start set with the application; that does not keep a standing bike (and
// its jump button) off the ground.
TEST_F(Wheels, AStandingBikeIsOnTheGroundFromTheFirstRunThenFliesAndLands) {
    run.Frames(30);
    EXPECT_TRUE(collide::isFrontWheel);
    EXPECT_TRUE(collide::isrearWheel);
    EXPECT_TRUE(run.bike->onGround) << "a new run's wheels start touching nothing";
    EXPECT_FALSE(run.bike->inAir);

    // All the bodies are raised by the same 2 units, so the distances between frame, wheels and
    // rider stay as they were and the joints are not pulled.
    for (engine::Rigidbody* part : run.bikeRoot->GetComponentsInChildren<engine::Rigidbody>())
        part->SetPosition(part->position() + Vector3{0.0f, 2.0f, 0.0f});
    // Long enough for the lost contacts to be noticed, and too short for the bike to fall back
    // down.
    run.Frames(3);
    EXPECT_FALSE(collide::isFrontWheel);
    EXPECT_FALSE(collide::isrearWheel);
    EXPECT_TRUE(run.bike->inAir);
    EXPECT_FALSE(run.bike->onGround);

    // Under earth gravity a fall of 2 units takes about 0.64 s, so 1.5 s leaves time to land and
    // settle.
    run.Seconds(1.5f);
    EXPECT_TRUE(run.bike->onGround) << "landed";
    EXPECT_FALSE(run.bike->inAir);
}

TEST_F(Wheels, OneWheelLeavingKeepsTheBikeOnTheGround) {
    GameObject& ground = Solid("Untagged", "Ground2");
    // The flags are cleared by hand because they may already be set, and the touches below are
    // meant to set them one at a time.
    collide::isFrontWheel = false;
    collide::isrearWheel = false;
    Touch(Rear(), ground);
    EXPECT_TRUE(run.bike->onGround);
    Touch(Front(), ground);
    // Putting a wrong value here works as a probe: if the next touch wrote the flag again, it
    // would turn true.
    run.bike->onGround = false;  // both touching: nothing is rewritten
    Touch(Front(), ground);
    EXPECT_FALSE(run.bike->onGround);
    Lose(Front(), ground);
    EXPECT_FALSE(collide::isFrontWheel);
    EXPECT_FALSE(run.bike->inAir) << "the rear wheel still touches";
    // The bike counts as flying once the second flag falls too, so the order of the two losses
    // does not let the first one lift it.
    Lose(Rear(), ground);
    EXPECT_TRUE(run.bike->inAir);
}

TEST_F(Wheels, FatalObjectsCrashTheRunAndTheWheelFliesOff) {
    // The object is untagged, so it is the name that makes it fatal here.
    Hit(Rear(), Solid("Untagged", "BigGear"));
    EXPECT_TRUE(Motorcycle_Controller::crash);
    EXPECT_EQ(Rear().transform()->parent(), nullptr);
    // The matcher wants exactly these two events in this order. The run's start event has already
    // been dropped by Events.
    EXPECT_THAT(run.Events(), ElementsAre("Failed_LV_01_CP_00", "Failed_LV1empty"));
}

TEST(WheelCrash, BothWheelFatalTagsCrash) {
    for (bool asTrigger : {false, true}) {
        // A new run is built for each pass, so the second way of touching does not meet a bike
        // that has already crashed.
        RunScene run;
        GameObject& wheel = *run.bike->frontWheel->gameObject();
        GameObject& spikes = run.Box("failWithWheels", "Spikes", kAside, {1, 1, 1}, asTrigger);
        if (asTrigger) {
            engine::CallbackDispatch::TriggerEnter(wheel, *spikes.GetComponent<engine::Collider>());
        } else {
            // Here just the collider is given, with object and transform left at their defaults,
            // so the crash has to be decided from the collider.
            engine::Collision c;
            c.collider = spikes.GetComponent<engine::Collider>();
            engine::CallbackDispatch::CollisionEnter(wheel, c);
        }
        EXPECT_TRUE(Motorcycle_Controller::crashed) << asTrigger;
    }
}

TEST(PunchPads, TheLaunchDependsOnTheLevel) {
    const float up = 1.0f;
    struct Case {
        int level;
        game::Launch launch;
    };
    // Each inner triple is one push. Level 3, for example, gets 67 * 195 = 13065 up and 52 * 195 =
    // 10140 ahead, level 6 lists its forward push first, and levels 1 and 12 share a single 65 *
    // 270 = 17550 up.
    const Case cases[] = {
        {2, {{0, 62 * 195 * up, 0}}},
        {3, {{0, 67 * 195, 0}, {52 * 195, 0, 0}}},
        {6, {{60 * 40, 0, 0}, {0, 50 * 240, 0}}},
        {7, {{0, 95 * 205, 0}, {105 * 50, 0, 0}}},
        {15, {{0, 75 * 200, 0}, {70 * 40, 0, 0}}},
        {12, {{0, 65 * 270, 0}}},
        {1, {{0, 65 * 270, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(game::PunchLaunch(c.level), c.launch) << c.level;
    // Lifters are looked up by a name and not by the level number. For level8 that gives 45 * 195
    // = 8775 up and 25 * 195 = 4875 ahead.
    EXPECT_EQ(game::LifterLaunch("level8"), (game::Launch{{0, 45 * 195, 0}, {25 * 195, 0, 0}}));
    EXPECT_EQ(game::LifterLaunch("level9"), (game::Launch{{0, 76 * 165, 0}}));
    EXPECT_EQ(game::LifterLaunch("level10"), (game::Launch{{0, 120 * 65, 0}, {90 * 10, 0, 0}}));
    EXPECT_EQ(game::LifterLaunch("lift"), (game::Launch{{0, 45 * 195, 0}, {75 * 195, 0, 0}}));
}

// Adds a pad and its spring under a common base. The pad is attached first and the spring second,
// and the order matters: the spring is later fetched as child 1 of the pad's parent. The default
// level 12 has a launch that goes straight up.
class PunchPad : public Wheels {
protected:
    explicit PunchPad(int level = 12) : Wheels(level) {
        GameObject* base = GameObject::Create("PadBase");
        pad = &Solid("punch", "Pad");
        pad->transform()->SetParent(base->transform());
        GameObject* spring = GameObject::Create("Spring");
        spring->transform()->SetParent(base->transform());
        spring->AddComponent<engine::Animator>();
    }
    GameObject* pad = nullptr;
};

TEST_F(PunchPad, ThrowsTheBikeAndRearmsAfterASecondAndAHalf) {
    run.Frames(10);
    Hit(Front(), *pad);
    // The collider goes off within the hit itself, before another frame runs, so the pad cannot be
    // struck again while the bike is still on it.
    EXPECT_FALSE(pad->GetComponent<engine::BoxCollider>()->enabled());
    run.Frames(1);
    EXPECT_GT(run.bike->body->velocity().y, 30.0f) << "65·270 up for one step, the whole bike hanging on";
    // One frame plus 1.45 s stops just short of the second and a half, and the further 0.1 s goes
    // past it, so the two checks enclose the moment of re-arming.
    run.Seconds(1.45f);
    EXPECT_FALSE(pad->GetComponent<engine::BoxCollider>()->enabled());
    run.Seconds(0.1f);
    EXPECT_TRUE(pad->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(pad->transform()->parent()->GetChild(1)->gameObject()->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(run.bike->is_OverrideControlPunch) << "the air assist is on for 3 s";
}

// The test framework creates fixtures without arguments, so choosing another level takes a class
// of its own.
class LevelTwoPunchPad : public PunchPad {
protected:
    LevelTwoPunchPad() : PunchPad(2) {}
};

TEST_F(LevelTwoPunchPad, FreezesTheBikesTurnAndIsTakenOnce) {
    Hit(Front(), *pad);
    EXPECT_TRUE(engine::HasAny(run.bike->body->constraints, engine::RigidbodyConstraints::FreezeRotationZ));
    // With the tag gone, a later hit no longer finds a punch pad. This is how the pad is used up,
    // in contrast to the re-arming one above.
    EXPECT_EQ(pad->tag, "Untagged");
}

// Prepares a lift and a camera that can be carried along. Their movers start switched off, so a
// mover found running was started by the boarding. The wheels' camera reference is set by hand,
// since the camera is built by the scene and does not come with the bike's prefab.
class Lift : public Wheels {
protected:
    Lift() {
        lift = &Solid("lifter", "Lift");
        lift->AddComponent<engine::ConstantVelocityMover>()->SetEnabled(false);
        run.camera->AddComponent<engine::ConstantVelocityMover>()->SetEnabled(false);
        for (collide* wheel : run.bikeRoot->GetComponentsInChildren<collide>()) wheel->cameraSmooth = run.camera;
    }
    GameObject* lift = nullptr;
};

TEST_F(Lift, TheFrontWheelBoardsItOncePerRun) {
    Hit(Rear(), *lift);
    EXPECT_TRUE(Motorcycle_Controller::isControllable) << "the rear wheel does not board";
    Hit(Front(), *lift);
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    EXPECT_TRUE(engine::HasAny(run.bike->rearWheel->constraints, engine::RigidbodyConstraints::FreezeRotation));
    EXPECT_TRUE(lift->GetComponent<engine::ConstantVelocityMover>()->enabled());
    for (GameObject* carried : {run.bikeRoot, run.camera}) {
        const auto& mover = *carried->GetComponent<engine::ConstantVelocityMover>();
        EXPECT_TRUE(mover.enabled()) << carried->name;
        EXPECT_EQ(mover.velocity, Vector3(0.0f, 20.0f, 0.0f)) << carried->name;
    }
    // Control is given back by hand so that a second boarding would show: had it any effect, the
    // flag would fall to false again.
    Motorcycle_Controller::isControllable = true;
    Hit(Front(), *lift);
    EXPECT_TRUE(Motorcycle_Controller::isControllable) << "a second boarding does nothing";
}

TEST_F(Wheels, ABouncingBallThrowsTheBikeFromStandstill) {
    // The forward speed is there to be lost. A ball that merely added its push would leave it near
    // 10, while a launch from standstill drops it.
    run.bike->body->SetVelocity({10.0f, 0.0f, 0.0f});
    Hit(Rear(), Solid("jumpingBall"));
    run.Frames(1);
    EXPECT_LT(run.bike->body->velocity().x, 10.0f) << "the old speed is gone";
    EXPECT_GT(run.bike->body->velocity().y, 5.0f) << "the rider and the wheels weigh in";
}

TEST_F(Wheels, RollingOnAPadCarriesTheBikeAhead) {
    run.Frames(5);
    GameObject& pad = Solid("jumplevel8");
    // The push comes from the staying contact, so no entry is delivered first. Its size is 1.1 *
    // 560 = 616 for the one physics step that follows.
    Touch(Rear(), pad);
    run.Frames(2);  // one physics step
    EXPECT_GT(run.bike->body->velocity().x, 0.5f) << "1.1·560 ahead for one step, the bike's weight hanging on";
}

TEST_F(Wheels, HarmlessObjectsGiveWayWithASound) {
    GameObject& fence = Solid("DontFail", "Fence");
    Hit(Front(), fence);
    // Switching the collider off lets the bike ride on through the fence, and the run must not
    // count as crashed.
    EXPECT_FALSE(fence.GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(Motorcycle_Controller::crash);
}

TEST_F(Wheels, TheHelicopterTakesTheBikeAsTheRearWheelLeavesItsHook) {
    // The hook hangs two levels below the helicopter, because the animator to be started sits on
    // the hook's grandparent.
    GameObject* heli = GameObject::Create("Heli");
    heli->AddComponent<engine::Animator>()->SetEnabled(false);
    GameObject* rope = GameObject::Create("Rope");
    rope->transform()->SetParent(heli->transform());
    GameObject& hook = run.Box("heliTakeAway", "Hook", kAside);
    hook.transform()->SetParent(rope->transform());
    // The front wheel goes first, while the hook is still a trigger, to show that its leaving
    // changes nothing; the rear wheel then does the work.
    LeaveZone(Front(), hook);
    EXPECT_TRUE(hook.GetComponent<engine::BoxCollider>()->isTrigger) << "the front wheel leaves nothing behind";
    LeaveZone(Rear(), hook);
    EXPECT_FALSE(hook.GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_TRUE(heli->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(run.hud->activeSelf());
    EXPECT_EQ(run.bike->body->mass, 50.0f);
    EXPECT_FALSE(run.manager->brakeButton->GetComponent<engine::Button>()->interactable);
}

TEST_F(Wheels, DirtZonesSprayAndRevTheEngine) {
    // The engine sound may already be running in a new scene, so it is stopped first; otherwise
    // finding it playing would prove nothing about the zone.
    run.bike->engineStart->Stop();
    EnterZone(Rear(), run.Box("dirtParticles", "Mud", kAside));
    EXPECT_TRUE(run.bike->engineStart->isPlaying());
    EXPECT_TRUE(run.bike->dirt->isPlaying());
    run.Seconds(0.4f);
    EXPECT_FALSE(run.bike->dirt->isPlaying()) << "stopped 0.3 s later";
}

TEST_F(Wheels, ASackSwingsAsAWheelLeavesIt) {
    GameObject& sack = run.Box("Sack", "Sack", kAside);
    sack.AddComponent<engine::Animator>()->SetEnabled(false);
    // Leaving is what starts the swing, and the animator was switched off beforehand so that the
    // change can be seen.
    LeaveZone(Front(), sack);
    EXPECT_TRUE(sack.GetComponent<engine::Animator>()->enabled());
}

TEST_F(Wheels, BoostZonesOfARespawnOnly) {
    // Both zones carry the same tag and differ by name alone: one turns the boost on, the other
    // turns it off.
    GameObject& enter = run.Box("isAutoBoostRevive", "enter", kAside);
    GameObject& exit = run.Box("isAutoBoostRevive", "exit", kAside);
    EnterZone(Rear(), enter);
    EXPECT_FALSE(run.bike->isBoostRespawn) << "not a respawn";
    // The respawn mark is static and is set by hand, so the same zone can be tried before and
    // after it without a real respawn.
    game::GameManager::isRespawn = true;
    EnterZone(Rear(), enter);
    EXPECT_TRUE(run.bike->isBoostRespawn);
    EnterZone(Front(), exit);
    EXPECT_FALSE(run.bike->isBoostRespawn);
}

TEST_F(Wheels, TheRearWheelBreaksCratesLooseAsItLeavesThem) {
    GameObject& crate = Solid("Breakable", "Crate");
    // The front wheel leaves first and must add no body; the crate gets its weight of 1000 when
    // the rear wheel leaves.
    Lose(Front(), crate);
    EXPECT_EQ(crate.GetComponent<engine::Rigidbody>(), nullptr);
    Lose(Rear(), crate);
    ASSERT_NE(crate.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(crate.GetComponent<engine::Rigidbody>()->mass, 1000.0f);
    // The guarded reference tests false once the crate is destroyed. The plain reference must not
    // be used after the wait below, as its object is gone by then.
    engine::Ref<GameObject> alive(&crate);
    run.Seconds(2.1f);
    EXPECT_FALSE(alive);
}

TEST_F(Wheels, BrakeZonesTakeTheControlsAndHoldTheRearWheel) {
    EnterZone(Rear(), run.Box("breakWithWeals", "Zone", kAside));
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    // Freezing the wheel's rotation is what holds it, while the cleared control flag keeps the
    // player from driving on.
    EXPECT_TRUE(engine::HasAny(run.bike->rearWheel->constraints, engine::RigidbodyConstraints::FreezeRotation));
}

TEST_F(Wheels, TheLevelTwoJumpHandsTheCameraToTheBike) {
    // Both references are set by hand on all the wheels, because the zone passes the camera over
    // to the object they name.
    for (collide* wheel : run.bikeRoot->GetComponentsInChildren<collide>()) {
        wheel->cameraSmooth = run.camera;
        wheel->bike = run.bikeRoot;
    }
    run.bike->forMobile = false;
    run.camera->GetComponent<engine::Animator>()->SetEnabled(false);
    EnterZone(Front(), run.Box("doneJumpLevel2", "Zone", kAside));
    // The scene aims the camera at the bike's body, so finding the root here shows that the target
    // really changed.
    EXPECT_EQ(run.camera->GetComponent<game::SmoothFollow>()->target.get(), run.bikeRoot->transform());
    EXPECT_TRUE(run.camera->GetComponent<engine::Animator>()->enabled());
    // The flag was cleared above and comes back on its own a little later, so the scene has to run
    // before it is read.
    run.Seconds(0.15f);
    EXPECT_TRUE(run.bike->forMobile);
}

}  // namespace
