#include <functional>

#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackDispatch.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "riding/AddRigidBodyAfterCollision.h"
#include "riding/AfterTutorialSetRigidbody.h"
#include "riding/Bikeeeee.h"
#include "riding/BrakeZones.h"
#include "riding/ControlZones.h"
#include "riding/GravityZones.h"
#include "riding/SpeedZones.h"
#include "riding/StableZones.h"
#include "riding/startEngine.h"

namespace {

using crash_test::RunScene;
using engine::GameObject;
using engine::Vector3;
using RC = engine::RigidbodyConstraints;

struct ZoneCase {
    const char* what;
    int level;
    std::function<void(RunScene&, GameObject& zone)> add;
    std::function<void(RunScene&, GameObject& zone)> check;
    std::function<void(RunScene&)> justBefore = [](RunScene&) {};  // after the zone's start
};

template <class Zone>
std::function<void(RunScene&, GameObject&)> Add() {
    return [](RunScene&, GameObject& zone) { zone.AddComponent<Zone>(); };
}

// Checked at once: the bike's next physics step sets the body's locks its own way.
void Fire(GameObject& zone, engine::Collider& entering) { engine::CallbackDispatch::TriggerEnter(zone, entering); }

engine::Collider& BikeBody(RunScene& run) { return *run.bike->body->GetComponent<engine::Collider>(); }

void ExpectBody(const engine::Rigidbody& body, float mass, float drag, float angularDrag) {
    EXPECT_EQ(body.mass, mass);
    EXPECT_EQ(body.drag, drag);
    EXPECT_EQ(body.angularDrag, angularDrag);
}

TEST(BikeZones, TheBikesBodyEnteringFiresTheZone) {
    const auto Frozen = [](RunScene& run) { run.bike->body->constraints = RC::FreezeAll; };
    const ZoneCase cases[] = {
        {"faster", 1, Add<game::SpeedIncreasor>(),
         [](RunScene& run, GameObject&) { EXPECT_EQ(run.bike->speed, 150.0f); }},
        {"slower", 1, Add<game::SpeedDecreasor>(),
         [](RunScene& run, GameObject&) { EXPECT_EQ(run.bike->speed, 80.0f); }},
        {"hold nose-up", 1, Add<game::StableBikeLevel9>(),
         [](RunScene& run, GameObject&) { EXPECT_TRUE(run.bike->is_OverrideControlsLevel9); }},
        {"release the hold", 1,
         [](RunScene& run, GameObject& zone) {
             zone.AddComponent<game::StableBikeLevel9Disable>();
             run.bike->is_OverrideControlsLevel9 = true;
         },
         [](RunScene& run, GameObject&) { EXPECT_FALSE(run.bike->is_OverrideControlsLevel9); }},
        {"controls off the HUD", 1, Add<game::StabelePointts>(),
         [](RunScene& run, GameObject&) { EXPECT_FALSE(run.manager->throttleButton->activeSelf()); }},
        {"braking block", 1, Add<game::StopBikeHeree>(),
         [](RunScene& run, GameObject&) {
             ExpectBody(*run.bike->body, 10, 5, 5);
             EXPECT_TRUE(run.manager->isBrakebackward);
             EXPECT_FALSE(run.manager->brakeButton->activeSelf());
         }},
        {"ride on", 1, Add<game::NormalBiikeeeeValues>(),
         [](RunScene& run, GameObject&) {
             ExpectBody(*run.bike->body, 2, 1, 2.5f);
             EXPECT_FALSE(run.manager->isBrakebackward);
             EXPECT_EQ(run.bike->body->constraints, RC::FreezeAll) << "locks kept";
         },
         Frozen},
        {"ride on, level 34", 34, Add<game::NormalBiikeeeeValues>(),
         [](RunScene& run, GameObject&) {
             ExpectBody(*run.bike->body, 2, 1, 2);
             EXPECT_EQ(run.bike->body->constraints, RC::FreezePositionZ | RC::FreezeRotationX | RC::FreezeRotationY);
         },
         Frozen},
        {"up and down only", 1, Add<game::StopBikeOnChineseHurdle>(),
         [](RunScene& run, GameObject&) {
             EXPECT_EQ(run.bike->body->constraints, RC::FreezePositionX | RC::FreezePositionZ | RC::FreezeRotation);
         }},
        {"stop at the finish", 1, Add<game::BikeeeStopOnFinnish>(),
         [](RunScene& run, GameObject&) {
             EXPECT_EQ(run.bike->body->constraints, RC::FreezePositionX | RC::FreezePositionZ | RC::FreezeRotation);
         }},
        {"normal gravity", 1, Add<game::GravityDesabler>(),
         [](RunScene&, GameObject&) { EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -10, 0)); }},
        {"double gravity", 1, Add<game::GravityEnabler>(),
         [](RunScene&, GameObject&) { EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -20, 0)); }},
        {"HUD off", 1, Add<game::DisableControls>(),
         [](RunScene& run, GameObject&) { EXPECT_FALSE(run.hud->activeSelf()); }},
        {"HUD on, no barrier", 1,
         [](RunScene& run, GameObject& zone) {
             zone.AddComponent<game::EnableControls>();
             run.hud->SetActive(false);
             engine::Physics::SetGravity({0, -20, 0});
         },
         [](RunScene& run, GameObject&) {
             EXPECT_TRUE(run.hud->activeSelf());
             EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -20, 0)) << "gravity untouched";
         }},
        {"HUD on, barrier away", 1,
         [](RunScene& run, GameObject& zone) {
             zone.AddComponent<game::EnableControls>()->colidessss = GameObject::Create("Barrier");
             run.hud->SetActive(false);
             engine::Physics::SetGravity({0, -20, 0});
         },
         [](RunScene& run, GameObject& zone) {
             EXPECT_TRUE(run.hud->activeSelf());
             EXPECT_FALSE(zone.GetComponent<game::EnableControls>()->colidessss->activeSelf());
             EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -10, 0));
         }},
        {"damped after the lesson", 1, Add<game::AfterTutorialSetRigidbody>(),
         [](RunScene& run, GameObject& zone) {
             ExpectBody(*run.bike->body, 2, 15, 2);
             EXPECT_FALSE(zone.activeSelf()) << "once per run";
         }},
        {"riding drags after the lesson", 1, Add<game::AfterTutorialSetRigidbodyDiabale>(),
         [](RunScene& run, GameObject& zone) {
             ExpectBody(*run.bike->body, 2, 1, 2.5f);
             EXPECT_FALSE(zone.activeSelf());
         }},
        {"engine sound", 1,
         [](RunScene&, GameObject& zone) {
             zone.AddComponent<game::startEngine>();
             auto* sound = zone.AddComponent<engine::AudioSource>();
             sound->playOnAwake = false;
             sound->clip = engine::AudioClip::Load("sounds/rev.ogg");
         },
         [](RunScene&, GameObject& zone) { EXPECT_TRUE(zone.GetComponent<engine::AudioSource>()->isPlaying()); }},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunScene run(c.level);
        GameObject& zone = run.Box("Untagged", "Zone", {500.0f, 0.0f, 0.0f});
        c.add(run, zone);
        run.Frames(1);  // the zone starts
        c.justBefore(run);
        Fire(zone, BikeBody(run));
        c.check(run, zone);
    }
}

TEST(BikeZones, AWheelPassingThroughChangesNothing) {
    RunScene run;
    GameObject& zone = run.Box("Untagged", "Zone", {500.0f, 0.0f, 0.0f});
    zone.AddComponent<game::SpeedIncreasor>();
    zone.AddComponent<game::AfterTutorialSetRigidbody>();
    run.Frames(1);
    const float speedBefore = run.bike->speed;
    Fire(zone, *run.bike->frontWheel->GetComponent<engine::Collider>());
    EXPECT_EQ(run.bike->speed, speedBefore);
    EXPECT_TRUE(zone.activeSelf());
}

TEST(BikeZones, TheLastSpeedZoneWins) {
    RunScene run;
    GameObject& faster = run.Box("Untagged", "Faster", {500.0f, 0.0f, 0.0f});
    faster.AddComponent<game::SpeedIncreasor>();
    GameObject& slower = run.Box("Untagged", "Slower", {520.0f, 0.0f, 0.0f});
    slower.AddComponent<game::SpeedDecreasor>();
    run.Frames(1);
    Fire(faster, BikeBody(run));
    Fire(slower, BikeBody(run));
    EXPECT_EQ(run.bike->speed, 80.0f);
}

TEST(BikeZones, WithoutABikeTheLessonZoneOnlySwitchesOff) {
    RunScene run;
    run.bike->body->gameObject()->tag = "Untagged";
    GameObject& zone = run.Box("Untagged", "Zone", {500.0f, 0.0f, 0.0f});
    zone.AddComponent<game::AfterTutorialSetRigidbody>();
    run.Frames(1);
    run.bike->body->gameObject()->tag = "Player";
    Fire(zone, BikeBody(run));
    EXPECT_EQ(run.bike->body->drag, 1.0f);
    EXPECT_FALSE(zone.activeSelf());
}

TEST(BikeZones, AKnockedPartStopsBlockingAndFalls) {
    RunScene run;
    GameObject* frame = GameObject::Create("Frame");
    frame->AddComponent<engine::Animator>()->SetEnabled(false);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetParent(frame->transform());
    GameObject& part = run.Box("Untagged", "Plank", {500.0f, 2.0f, 0.0f}, {1, 1, 1}, false);
    part.transform()->SetParent(holder->transform());
    part.AddComponent<game::AddRigidBodyAfterCollision>();
    engine::Collision byTyre;
    byTyre.collider = run.bike->rearWheel->GetComponent<engine::Collider>();
    engine::CallbackDispatch::CollisionEnter(part, byTyre);
    EXPECT_TRUE(part.GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_TRUE(frame->GetComponent<engine::Animator>()->enabled());
    EXPECT_NE(part.GetComponent<engine::Rigidbody>(), nullptr);
}

TEST(BikeZones, AnAnimationWaitsForATyre) {
    RunScene run;
    GameObject& zone = run.Box("Untagged", "Bridge", {500.0f, 0.0f, 0.0f});
    auto* animator = zone.AddComponent<engine::Animator>();
    zone.AddComponent<game::Bikeeeee>()->anim = animator;
    run.Frames(1);
    EXPECT_FALSE(animator->enabled());
    engine::CallbackDispatch::TriggerEnter(zone, BikeBody(run));
    EXPECT_FALSE(animator->enabled()) << "the body is no tyre";
    engine::CallbackDispatch::TriggerEnter(zone, *run.bike->rearWheel->GetComponent<engine::Collider>());
    EXPECT_TRUE(animator->enabled());
}

}  // namespace
