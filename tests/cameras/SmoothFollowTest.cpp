// The follow itself: trailing the target, holding still after a crash,
// gliding to the finish spot, and the rig's own camera going off.
#include <gtest/gtest.h>

#include "CameraRig.h"
#include "engine/math/Quaternion.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"

namespace cameras_test {
namespace {

using engine::GameObject;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The direction the rig looks along.
Vector3 Facing(const GameObject& o) { return o.transform()->forward(); }

Vector3 Toward(Vector3 from, Vector3 to) { return (to - from).normalized(); }

TEST(SmoothFollow, TrailsDistanceBehindAndEasesToHeightAbove) {
    CameraRig rig;
    rig.target->transform()->SetPosition({40, 2, 0});
    const float heightBefore = rig.rig->transform()->position().y;
    rig.Frames(1);
    // x and z jump behind the target at once; the height eases toward target + height
    // by heightDamping (2) times the step.
    const Vector3 first = rig.rig->transform()->position();
    EXPECT_NEAR(first.x, 40, 1e-3f);
    EXPECT_NEAR(first.z, -10, 1e-3f);
    EXPECT_NEAR(first.y, heightBefore + (7 - heightBefore) * 2 * CameraRig::kFrame, 1e-3f);
    rig.RunFor(5);
    ExpectNear(rig.rig->transform()->position(), {40, 7, -10});
    ExpectNear(Facing(*rig.rig), Toward({40, 7, -10}, {40, 2, 0}));
}

TEST(SmoothFollow, RigsOwnCameraGoesOffHalfASecondIn) {
    CameraRig rig;
    rig.RunFor(0.44f);
    EXPECT_TRUE(rig.rigCamera->enabled());
    rig.RunFor(0.1f);
    EXPECT_FALSE(rig.rigCamera->enabled());
    EXPECT_TRUE(rig.childCamera->enabled());
}

// The target sits in a bike whose last child holds the rider's body first.
struct WreckedBike {
    explicit WreckedBike(CameraRig& rig) {
        GameObject* bike = GameObject::Create("Bike");
        rig.target->transform()->SetParent(bike->transform());
        GameObject* riderRoot = GameObject::Create("Rider");
        riderRoot->transform()->SetParent(bike->transform());
        rider = GameObject::Create("Torso");
        rider->transform()->SetParent(riderRoot->transform());
    }
    GameObject* rider;
};

TEST(SmoothFollow, AfterACrashOnlyTurnsTowardTheRider) {
    CameraRig rig;
    WreckedBike wreck(rig);
    rig.RunFor(1);
    const Vector3 place = rig.rig->transform()->position();
    game::Motorcycle_Controller::crashed = true;
    rig.target->transform()->SetPosition({30, 0, 0});
    wreck.rider->transform()->SetPosition({5, -1, 2});
    rig.RunFor(1);
    ExpectNear(rig.rig->transform()->position(), place);
    ExpectNear(Facing(*rig.rig), Toward(place, {5, -1, 2}));
}

TEST(SmoothFollow, AfterACrashWithoutARiderToFindHoldsStill) {
    CameraRig rig;
    rig.RunFor(1);
    const Vector3 place = rig.rig->transform()->position();
    const Vector3 facing = Facing(*rig.rig);
    game::Motorcycle_Controller::crashed = true;
    rig.target->transform()->SetPosition({30, 0, 0});
    rig.RunFor(1);
    ExpectNear(rig.rig->transform()->position(), place);
    ExpectNear(Facing(*rig.rig), facing);
}

// The run's controller, published without starting it (it would look for a bike).
game::GameManager* FinishedRun(Vector3 spot) {
    GameObject* holder = GameObject::Create("GameManager");
    holder->SetActive(false);
    auto* run = holder->AddComponent<game::GameManager>();
    GameObject* camPos = GameObject::Create("CamPos");
    camPos->transform()->SetPosition(spot);
    run->completeCamPos = camPos;
    run->isFinished = true;
    game::GameManager::instance = run;
    return run;
}

TEST(SmoothFollow, AtTheFinishGlidesToTheFinishSpotWatchingTheBike) {
    CameraRig rig;
    rig.RunFor(1);
    FinishedRun({12, 4, -6});
    rig.target->transform()->SetPosition({15, 0, 0});
    rig.Frames(1);
    // Eased by the height damping: a small share of the way at first.
    EXPECT_GT(rig.rig->transform()->position().x, 0.0f);
    EXPECT_LT(rig.rig->transform()->position().x, 12.0f * 0.1f);
    rig.RunFor(5);
    ExpectNear(rig.rig->transform()->position(), {12, 4, -6});
    ExpectNear(Facing(*rig.rig), Toward({12, 4, -6}, {15, 0, 0}));
}

TEST(SmoothFollow, FinishWithoutASpotKeepsFollowing) {
    CameraRig rig;
    FinishedRun({12, 4, -6})->completeCamPos = nullptr;
    rig.target->transform()->SetPosition({40, 2, 0});
    rig.RunFor(5);
    ExpectNear(rig.rig->transform()->position(), {40, 7, -10});
}

}  // namespace
}  // namespace cameras_test
