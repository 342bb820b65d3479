// The intro-camera switch, the aiming component, and the wiring of the rig to
// the run's bike and to the level controller.
#include <gtest/gtest.h>

#include "CameraRig.h"
#include "cameras/CameraZones.h"
#include "cameras/CameraaaaEnabler.h"
#include "cameras/FollowActiveBike.h"
#include "cameras/LookAtPlane.h"
#include "engine/anim/Animator.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"

namespace cameras_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// An intro camera object with the switch; `animms` is an animator on the bike stand-in.
class Intro : public ::testing::Test {
protected:
    // Each test calls this itself instead of using SetUp, so that ARespawnSkipsIt can set its flag
    // beforehand. The frame at the end lets the switch act, with animms already wired.
    void Build() {
        animms = rig.bike->gameObject()->AddComponent<engine::Animator>();
        intro = GameObject::Create("IntroCamera");
        enabler = intro->AddComponent<game::CameraaaaEnabler>();
        enabler->animms = animms;
        rig.Frames(1);
    }
    CameraRig rig;
    engine::Animator* animms = nullptr;
    GameObject* intro = nullptr;
    game::CameraaaaEnabler* enabler = nullptr;
};

TEST_F(Intro, WhileItPlaysTheRigCameraAndAnimmsAreOff) {
    Build();
    // Build never sets cameraaaaa, so the switch must have found the rig by itself.
    EXPECT_EQ(enabler->cameraaaaa.get(), rig.rig);
    EXPECT_FALSE(rig.childCamera->enabled());
    EXPECT_FALSE(animms->enabled());
    EXPECT_TRUE(intro->activeSelf());
}

TEST_F(Intro, ItsEndHandsTheViewToTheRig) {
    Build();
    // Switched off by hand, so the activeSelf check below passes only if the call turns the rig
    // back on.
    rig.rig->SetActive(false);
    enabler->EnebalerMainCamera();
    EXPECT_TRUE(rig.rig->activeSelf());
    EXPECT_TRUE(rig.childCamera->enabled());
    EXPECT_TRUE(animms->enabled());
    EXPECT_FALSE(intro->activeSelf());
}

TEST_F(Intro, ARespawnSkipsIt) {
    // The flag has to be set before Build, because the switch acts during Build's frame.
    game::GameManager::isRespawn = true;
    Build();
    EXPECT_TRUE(rig.childCamera->enabled());
    EXPECT_FALSE(intro->activeSelf());
    EXPECT_FALSE(animms->enabled());  // only the intro's end switches it on
}

TEST(LookAtPlane, AimsAtTheBikeUnlessGivenATarget) {
    CameraRig rig;
    // The expected direction is worked out from the bike's position after the frames. With the
    // bike at rest, it does not matter whether the aimer turned before or after the physics step.
    rig.bike->SetVelocity({});
    GameObject* aimer = GameObject::Create("Aimer");
    aimer->transform()->SetPosition({0, 50, -10});
    aimer->AddComponent<game::LookAtPlane>();
    GameObject* other = GameObject::Create("Heli");
    other->transform()->SetPosition({-10, 50, -10});
    GameObject* aimerAtHeli = GameObject::Create("AimerAtHeli");
    aimerAtHeli->AddComponent<game::LookAtPlane>()->heli = other->transform();
    rig.Frames(2);

    const Vector3 toBike = (rig.bike->transform()->position() - Vector3{0, 50, -10}).normalized();
    EXPECT_NEAR(Vector3::Distance(aimer->transform()->forward(), toBike), 0, 1e-4f);
    // This aimer was never moved from the origin, hence the subtraction of a zero vector. The
    // direction is (-10, 50, -10) divided by its length of about 51.96, or roughly (-0.19, 0.96,
    // -0.19), which is far from the direction to the bike.
    const Vector3 toHeli = (Vector3{-10, 50, -10} - Vector3{}).normalized();
    EXPECT_NEAR(Vector3::Distance(aimerAtHeli->transform()->forward(), toHeli), 0, 1e-4f);
}

TEST(LookAtPlane, WithNothingToAimAtHoldsItsHeading) {
    CameraRig rig;
    // The ball is still in the scene, but without its "Player" tag it no longer counts as the bike
    // to aim at.
    rig.bike->gameObject()->tag = "Untagged";
    GameObject* aimer = GameObject::Create("Aimer");
    aimer->AddComponent<game::LookAtPlane>();
    rig.Frames(3);
    EXPECT_NEAR(Vector3::Distance(aimer->transform()->forward(), Vector3::forward()), 0, 1e-6f);
}

TEST(FollowActiveBike, GivesATargetlessRigTheRunsBikeOnceItIsPublished) {
    CameraRig rig;
    // Clears the target that CameraRig's constructor wired, since a rig that has one keeps it.
    rig.follow->target = nullptr;
    rig.rig->AddComponent<game::FollowActiveBike>();
    // These frames pass before a controller is published, so the component has to keep looking
    // after its first frame for the later check to hold.
    rig.Frames(2);
    EXPECT_FALSE(rig.follow->target);

    GameObject* bike = GameObject::Create("Bike");
    bike->SetActive(false);  // published by hand, without its start
    auto* controller = bike->AddComponent<game::Motorcycle_Controller>();
    controller->body = rig.bike;
    game::Motorcycle_Controller::instance = controller;
    rig.Frames(1);
    // The controller sits on its own object while its body is the rig's ball, so this shows that
    // the rig follows the body and not the controller's object.
    EXPECT_EQ(rig.follow->target.get(), rig.bike->transform());
}

TEST(FollowActiveBike, LeavesAWiredTargetAlone) {
    CameraRig rig;
    rig.rig->AddComponent<game::FollowActiveBike>();
    rig.Frames(2);
    EXPECT_EQ(rig.follow->target.get(), rig.target->transform());
}

TEST(OnMainCameraObject, SwitchesTheRunsCameraRigOn) {
    CameraRig rig;
    GameObject* holder = GameObject::Create("GameManager");
    // Kept inactive so that the manager does not start; the zone needs just its mainCamera and the
    // published instance.
    holder->SetActive(false);
    auto* run = holder->AddComponent<game::GameManager>();
    GameObject* otherRig = GameObject::Create("OtherRig");
    otherRig->SetActive(false);
    run->mainCamera = otherRig;
    game::GameManager::instance = run;
    // The zone appears where the ball is, and the ball sets it off in the next frame, so
    // mainCamera and instance have to be in place by then.
    rig.ZoneAtBike<game::OnMainCameraObject>();
    rig.Frames(1);
    EXPECT_TRUE(otherRig->activeSelf());
}

}  // namespace
}  // namespace cameras_test
