/*
 * Takes the rider's trigger through tagged zones and checks the effect of entering, staying in and
 * leaving them. The zone's tag picks the reaction, and in some cases its object name or the level
 * number refines it. Zones are built at kAside and delivered with run.Enter, run.Stay or
 * run.Leave, whose effects can be read right after the call; a frame follows only where a push has
 * to turn into velocity. Several zones find their parts by child index, so the order in which a
 * test creates children matters.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ConstantVelocityMover.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/CameraShake.h"
#include "riding/torque.h"

namespace {

using crash_test::RunScene;
using engine::GameObject;
using game::Motorcycle_Controller;
using testing::ElementsAre;

constexpr engine::Vector3 kAside{500.0f, 0.0f, 0.0f};  // zones the test delivers, away from the bike

// Children take their index from the order of these calls, and the checks below look them up with
// GetChild.
GameObject& ChildOf(GameObject& parent, const char* name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent.transform());
    return *child;
}

// Adds a mover on first use and returns the same one afterwards, so the setup and the check of a
// row can both call it.
engine::ConstantVelocityMover& Mover(GameObject& object) {
    auto* mover = object.GetComponent<engine::ConstantVelocityMover>();
    return mover ? *mover : *object.AddComponent<engine::ConstantVelocityMover>();
}

int Shakes() { return engine::sdk::CameraShake::Instance.get()->activeShakes(); }

// One table row. prepare builds what the zone needs before the contact, check runs right after it,
// and no frame passes between them.
struct EntryCase {
    const char* tag;
    const char* name;
    int level;
    std::function<void(RunScene&, GameObject& zone)> prepare;
    std::function<void(RunScene&, GameObject& zone)> check;
};

void Nothing(RunScene&, GameObject&) {}

TEST(RiderZones, EnteringAZoneAppliesItsEffect) {
    const EntryCase cases[] = {
        {"autoStable", "Zone", 1, Nothing,
         [](RunScene& run, GameObject&) {
             // Both flags go on together, and leaving the zone has to clear both.
             EXPECT_TRUE(run.bike->autoStable);
             EXPECT_TRUE(run.bike->isStability);
         }},
        {"DontFail", "Zone", 1, Nothing,
         [](RunScene&, GameObject& zone) { EXPECT_FALSE(zone.GetComponent<engine::BoxCollider>()->enabled()); }},
        {"checkFailInHurdle", "HurdleA", 1, Nothing,
         [](RunScene& run, GameObject&) { EXPECT_EQ(run.manager->hurdleName, "HurdleA"); }},
        {"speedDecreaser", "Zone", 1, Nothing, [](RunScene& run, GameObject&) { EXPECT_TRUE(run.bike->islowSpeed); }},
        {"gravity", "Zone", 1, Nothing,
         [](RunScene&, GameObject&) { EXPECT_EQ(engine::Physics::gravity(), engine::Vector3(0.0f, -5.0f, 0.0f)); }},
        {"beforeHurdle", "HurdleA", 4, Nothing,
         [](RunScene& run, GameObject&) { EXPECT_THAT(run.Events(), ElementsAre("Hurdle_LV_04_HR_01")); }},
        {"beforeHurdle", "Bridge", 14, Nothing,
         [](RunScene& run, GameObject&) { EXPECT_THAT(run.Events(), ElementsAre("Hurdle_LV_14_HR_02")); }},
        {"tutorial", "jump", 1, Nothing,
         [](RunScene& run, GameObject& zone) {
             EXPECT_TRUE(run.manager->isTutorialInProgress);
             // A lesson zone switches its own collider off, so it cannot be entered twice.
             EXPECT_FALSE(zone.GetComponent<engine::BoxCollider>()->enabled());
             EXPECT_FALSE(Motorcycle_Controller::isAccelerateTurorial) << "no lesson flags on level 1";
         }},
        {"tutorial", "jump", 2, Nothing,
         [](RunScene&, GameObject&) {
             // The same zone that sets no lesson flag on level 1 turns on all three here.
             EXPECT_TRUE(Motorcycle_Controller::isAccelerateTurorial);
             EXPECT_TRUE(Motorcycle_Controller::isBrakeTurorial);
             EXPECT_TRUE(Motorcycle_Controller::isLeftRightTurorial);
         }},
        {"tutorial", "tilt", 3, Nothing,
         [](RunScene& run, GameObject& zone) {
             // On level 3 tilt starts a lesson while sign, in the next row, does not: the zone's
             // name decides.
             EXPECT_TRUE(run.manager->isTutorialInProgress);
             EXPECT_FALSE(zone.GetComponent<engine::BoxCollider>()->enabled());
         }},
        {"tutorial", "sign", 3, Nothing,
         [](RunScene& run, GameObject&) { EXPECT_FALSE(run.manager->isTutorialInProgress); }},
        {"spikes", "Zone", 1,
         [](RunScene&, GameObject& zone) { zone.AddComponent<engine::Animator>()->SetEnabled(false); },
         [](RunScene&, GameObject& zone) { EXPECT_TRUE(zone.GetComponent<engine::Animator>()->enabled()); }},
        {"TNTExplode", "multiTNT", 1,
         [](RunScene&, GameObject& zone) {
             zone.AddComponent<engine::MeshRenderer>();
             // Index 0 is the blast, 1 to 3 are the crates and 4 is the debris, which starts
             // hidden. Entering hides the zone's own mesh and the crates, leaves the blast active
             // and shows the debris.
             for (const char* part : {"Blast", "Crate1", "Crate2", "Crate3"}) ChildOf(zone, part);
             ChildOf(zone, "Debris").SetActive(false);
         },
         [](RunScene&, GameObject& zone) {
             EXPECT_FALSE(zone.GetComponent<engine::MeshRenderer>()->enabled());
             EXPECT_TRUE(zone.transform()->GetChild(0)->gameObject()->activeSelf());
             for (int i : {1, 2, 3}) EXPECT_FALSE(zone.transform()->GetChild(i)->gameObject()->activeSelf()) << i;
             EXPECT_TRUE(zone.transform()->GetChild(4)->gameObject()->activeSelf());
         }},
        {"stones", "Rock", 1, Nothing,
         [](RunScene&, GameObject& zone) {
             EXPECT_FALSE(zone.GetComponent<engine::BoxCollider>()->enabled());
             // ASSERT_NE returns from this lambda alone: it guards the dereference below, and the
             // loop still goes on with the next row.
             ASSERT_NE(zone.GetComponent<engine::Rigidbody>(), nullptr);
             EXPECT_EQ(zone.GetComponent<engine::Rigidbody>()->mass, 1000.0f);
             EXPECT_EQ(Shakes(), 1);
         }},
        {"rotater", "Spinners", 1,
         [](RunScene&, GameObject& zone) {
             for (const char* name : {"Blade1", "Blade2"}) {
                 GameObject& blade = ChildOf(zone, name);
                 blade.AddComponent<engine::Rigidbody>();
                 // The blades wait with their torque switched off, so finding it on afterwards
                 // shows that the zone did it.
                 blade.AddComponent<game::torque>()->SetEnabled(false);
             }
         },
         [](RunScene&, GameObject& zone) {
             for (engine::Transform* blade : zone.transform()->children())
                 EXPECT_TRUE(blade->gameObject()->GetComponent<game::torque>()->enabled());
             EXPECT_FALSE(zone.GetComponent<engine::BoxCollider>()->enabled());
             EXPECT_EQ(Shakes(), 1);
         }},
        {"animatorEnabler", "Gate", 1,
         [](RunScene&, GameObject& zone) {
             zone.AddComponent<engine::Animator>()->SetEnabled(false);
             zone.AddComponent<engine::ConstantVelocityMover>()->SetEnabled(false);
             // Door, Closed and Open take indexes 0, 1 and 2. Entering hides index 1 and shows
             // index 2, which starts hidden.
             ChildOf(zone, "Door");
             ChildOf(zone, "Closed");
             ChildOf(zone, "Open").SetActive(false);
         },
         [](RunScene&, GameObject& zone) {
             EXPECT_TRUE(zone.GetComponent<engine::Animator>()->enabled());
             EXPECT_TRUE(zone.GetComponent<engine::ConstantVelocityMover>()->enabled());
             EXPECT_FALSE(zone.GetComponent<engine::BoxCollider>()->enabled());
             EXPECT_FALSE(zone.transform()->GetChild(1)->gameObject()->activeSelf());
             EXPECT_TRUE(zone.transform()->GetChild(2)->gameObject()->activeSelf());
         }},
        {"autoCar", "Convoy", 1,
         [](RunScene& run, GameObject& zone) {
             Mover(zone).SetEnabled(false);
             // The five cars get indexes 0 to 4. Entering starts 3 and 4 and leaves 2 parked; 0
             // and 1 are not checked.
             for (int i = 0; i < 5; ++i) Mover(ChildOf(zone, "Car")).SetEnabled(false);
             Mover(*run.camera).SetEnabled(false);  // the level's rig: the rider trigger names none
             run.bike->forMobile = true;
         },
         [](RunScene& run, GameObject& zone) {
             EXPECT_TRUE(Mover(zone).enabled());
             EXPECT_FALSE(Mover(*zone.transform()->GetChild(2)->gameObject()).enabled());
             for (int i : {3, 4}) EXPECT_TRUE(Mover(*zone.transform()->GetChild(i)->gameObject()).enabled()) << i;
             for (GameObject* carried : {run.bikeRoot, run.camera}) {
                 EXPECT_TRUE(Mover(*carried).enabled()) << carried->name;
                 // Bike and camera get the same velocity along x, so the camera keeps its distance
                 // while both are carried.
                 EXPECT_EQ(Mover(*carried).velocity, engine::Vector3(6.0f, 0.0f, 0.0f)) << carried->name;
             }
             EXPECT_FALSE(run.bike->forMobile) << "the HUD no longer drives";
         }},
        {"rigidoff", "Drop", 1,
         [](RunScene&, GameObject& zone) {
             // A kinematic body ignores gravity and forces; the zone clears the flag, and the
             // crate is free to fall.
             ChildOf(zone, "Crate").AddComponent<engine::Rigidbody>()->isKinematic = true;
         },
         [](RunScene&, GameObject& zone) {
             EXPECT_FALSE(zone.transform()->GetChild(0)->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic);
         }},
        {"heliTakeAway", "Hook", 1,
         [](RunScene&, GameObject& zone) {
             // The zone hangs two levels below the animator: Heli, then Rope, then the Hook
             // itself. The handler has to climb from the zone to its grandparent.
             GameObject* heli = GameObject::Create("Heli");
             heli->AddComponent<engine::Animator>()->SetEnabled(false);
             GameObject& rope = ChildOf(*heli, "Rope");
             zone.transform()->SetParent(rope.transform());
         },
         [](RunScene&, GameObject& zone) {
             EXPECT_TRUE(
                 zone.transform()->parent()->parent()->gameObject()->GetComponent<engine::Animator>()->enabled());
         }},
        {"animatorEnabler", "TankAnim", 1,
         [](RunScene&, GameObject& zone) { zone.AddComponent<engine::Animator>()->SetEnabled(false); },
         [](RunScene&, GameObject& zone) {
             EXPECT_TRUE(zone.GetComponent<engine::Animator>()->enabled());
             // Same tag as the Gate row, which loses its collider; the name TankAnim makes the
             // difference. This zone has no children either, so the handler must do without them
             // here.
             EXPECT_TRUE(zone.GetComponent<engine::BoxCollider>()->enabled()) << "the tank keeps its collider";
         }},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " / " + c.name + " on level " + std::to_string(c.level));
        // Rows change gravity, static flags and shakes, so each one gets a scene of its own; a
        // count of one shake then belongs to that row's zone.
        RunScene run(c.level);
        GameObject& zone = run.Box(c.tag, c.name, kAside);
        c.prepare(run, zone);
        run.Enter(zone);
        c.check(run, zone);
        EXPECT_FALSE(Motorcycle_Controller::crash);
    }
}

// All rows share one scene. The state is set directly instead of by entering the zone, so the
// leaving side is tested on its own and does not depend on the entry code.
TEST(RiderZones, LeavingAZoneUndoesWhatItStarted) {
    RunScene run;
    struct Case {
        const char* tag;
        std::function<void()> set;
        std::function<bool()> undone;
    };
    const Case cases[] = {
        {"checkFailInHurdle", [&] { run.manager->hurdleName = "HurdleB"; },
         [&] { return run.manager->hurdleName.empty(); }},
        {"speedDecreaser", [&] { run.bike->islowSpeed = true; }, [&] { return !run.bike->islowSpeed; }},
        {"autoStable", [&] { run.bike->autoStable = run.bike->isStability = true; },
         [&] { return !run.bike->autoStable && !run.bike->isStability; }},
        {"autoRotate", [&] { run.bike->autoLeft = true; }, [&] { return !run.bike->autoLeft; }},
        {"Booster", [&] { run.bike->isBooster = true; }, [&] { return !run.bike->isBooster; }},
        {"SpeedIncreasor", [&] { run.bike->isBoost = true; }, [&] { return !run.bike->isBoost; }},
        {"gravity",
         [] {
             // The same -5 the gravity zone sets on entry; leaving has to bring back exactly -9.8.
             engine::Physics::SetGravity({0, -5, 0});
         },
         [] { return engine::Physics::gravity() == engine::Vector3(0.0f, -9.8f, 0.0f); }},
    };
    run.rider->airParticles = GameObject::Create("Air");
    for (const Case& c : cases) {
        c.set();
        run.Leave(run.Box(c.tag, "Zone", kAside));
        EXPECT_TRUE(c.undone()) << c.tag;
    }
}

TEST(RiderZones, ATubeTurnsSeeThroughWhileTheRiderIsInside) {
    RunScene run;
    run.manager->tubeTransparent = GameObject::Create("Glass");
    run.manager->tubeTransparent->AddComponent<engine::MeshRenderer>()->material.transparent = true;
    GameObject& tube = run.Box("tube", "Tube", kAside);
    // Red marks the tube's own material. Finding it again after leaving shows that the original
    // look came back, not just some opaque material.
    tube.AddComponent<engine::MeshRenderer>()->material.color = engine::Color::red();
    run.Enter(tube);
    EXPECT_TRUE(tube.GetComponent<engine::MeshRenderer>()->material.transparent);
    run.Leave(tube);
    EXPECT_FALSE(tube.GetComponent<engine::MeshRenderer>()->material.transparent);
    EXPECT_EQ(tube.GetComponent<engine::MeshRenderer>()->material.color, engine::Color::red());
}

TEST(RiderZones, SpeedZonesBoostOnlyAboveForty) {
    struct Case {
        float speeXS;
        const char* name;
        bool effects, boost;
    };
    // The border is strict: 41 boosts, 40 does not. At 60 the name speedIncreaserOnly gives the
    // effects without the boost.
    for (const Case c :
         {Case{41, "Zone", true, true}, Case{40, "Zone", false, false}, Case{60, "speedIncreaserOnly", true, false}}) {
        RunScene run;
        run.rider->airParticles = GameObject::Create("Air");
        run.rider->nos = {GameObject::Create("Nos")};
        run.bike->speeXS = c.speeXS;
        // The row at 40 starts with a boost running, so its false result proves the zone turned it
        // off; the other two start without one.
        run.bike->isBoost = c.speeXS == 40.0f;  // too slow switches a boost off
        run.Stay(run.Box("SpeedIncreasor", c.name, kAside));
        EXPECT_EQ(run.rider->airParticles->activeSelf(), c.effects) << c.speeXS;
        EXPECT_EQ(run.rider->nos[0]->activeSelf(), c.effects) << c.speeXS;
        EXPECT_EQ(run.bike->isBoost, c.boost) << c.speeXS;
    }
}

TEST(RiderZones, StayingInAFlyZonePushesTheRider) {
    RunScene run;
    run.Frames(20);
    // The push goes to the parent's body, not to the trigger itself. Its speed is compared with
    // the value before, since the torso may still be moving after the settling frames.
    engine::Rigidbody& torso = *run.rider->transform()->parent()->gameObject()->GetComponent<engine::Rigidbody>();
    const float before = torso.velocity().y;
    run.Stay(run.Box("flyJungle", "Zone", kAside));
    run.Frames(1);
    EXPECT_GT(torso.velocity().y, before + 0.5f);
}

TEST(RiderZones, AutoRotateTurnsOnlyAFastBikeInTheAir) {
    struct Case {
        float speeXS;
        bool inAir, turns;
    };
    // Both conditions are needed: 51 in the air turns, 50 in the air is just too slow, and 80 on
    // the ground does not turn however fast.
    for (const Case c : {Case{51, true, true}, Case{50, true, false}, Case{80, false, false}}) {
        RunScene run;
        run.bike->speeXS = c.speeXS;
        run.bike->inAir = c.inAir;
        run.Stay(run.Box("autoRotate", "Zone", kAside));
        EXPECT_EQ(run.bike->autoLeft, c.turns) << c.speeXS << " " << c.inAir;
    }
}

TEST(RiderZones, TheLifterLaunchGivesTheControlsBackAndThrowsTheBike) {
    RunScene run;
    run.rider->lifter = &run.Box("Untagged", "Lift", {-500.0f, 0.0f, 0.0f}, {1, 1, 1}, false);
    run.rider->mainCamera = run.camera;
    // Sets up a ride being carried: movers running, controls taken away and the rear wheel frozen.
    // The launch has to undo all three.
    for (GameObject* carried : {run.rider->lifter.get(), run.bikeRoot, run.camera}) Mover(*carried).SetEnabled(true);
    game::Motorcycle_Controller::isControllable = false;
    // The flag is added to whatever constraints the wheel already has. The check below asks for
    // rotation about z to be free again, which the wheel needs to roll.
    run.bike->rearWheel->constraints |= engine::RigidbodyConstraints::FreezeRotation;
    run.Enter(run.Box("punchFromLifter", "level9", kAside));
    EXPECT_TRUE(Motorcycle_Controller::isControllable);
    EXPECT_FALSE(engine::HasAny(run.bike->rearWheel->constraints, engine::RigidbodyConstraints::FreezeRotationZ));
    for (GameObject* carried : {run.rider->lifter.get(), run.bikeRoot, run.camera})
        EXPECT_FALSE(Mover(*carried).enabled()) << carried->name;
    // The push turns into velocity in this step: 76 times 165 is 12540 upward, enough to carry the
    // bike past 45 at once.
    run.Frames(1);
    EXPECT_GT(run.bike->body->velocity().y, 45.0f) << "76·165 up for one step";
}

}  // namespace
