#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cameras/orbit/BikeRotationScript.h"
#include "cameras/orbit/ClampAngle.h"
#include "cameras/orbit/HangarCamera.h"
#include "cameras/orbit/TouchController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/math/Mathf.h"
#include "support/PointerScene.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::PointerScene;

struct ClampCase {
    float angle, min, max, expected;
};

TEST(ClampAngle, WrapsOneTurnThenHoldsTheLimits) {
    const std::vector<ClampCase> cases = {
        {-370, 10, 45, 10},   {370, 10, 45, 10},  {50, 10, 45, 45},  {5, 10, 45, 10},
        {-370, -20, 80, -10}, {370, -20, 80, 10}, {50, -20, 80, 50}, {5, -20, 80, 5},
    };
    for (const ClampCase& c : cases)
        EXPECT_FLOAT_EQ(game::ClampAngle(c.angle, c.min, c.max), c.expected)
            << c.angle << " within [" << c.min << ", " << c.max << "]";
}

// The garage's drag source and its orbit camera, as the garage scene wires them.
struct GarageOrbit : PointerScene {
    GarageOrbit() : PointerScene("bikeselection") {
        touch = engine::FindObjectOfType<game::TouchController>();
        camera = engine::FindObjectOfType<game::HangarCamera>();
    }
    game::TouchController* touch;
    game::HangarCamera* camera;
};

TEST(TouchController, ReportsEachFramesMovementAndOneRelease) {
    GarageOrbit scene;
    std::vector<Vector2> moves;
    int started = 0;
    int released = 0;
    scene.touch->EventTouchStarted.Subscribe([&](Vector2) { ++started; });
    scene.touch->EventTouchMoved.Subscribe([&](Vector2 d) { moves.push_back(d); });
    scene.touch->EventTouchReleased.Subscribe([&] { ++released; });

    scene.Drag({400, 300}, {500, 300}, 4);  // 25 pixels a frame
    EXPECT_EQ(started, 1);
    EXPECT_EQ(released, 1);
    ASSERT_EQ(moves.size(), 4u);
    for (const Vector2 d : moves) {
        EXPECT_FLOAT_EQ(d.x, 2.5f);
        EXPECT_FLOAT_EQ(d.y, 0.0f);
    }

    moves.clear();
    scene.Drag({400, 300}, {400, 300}, 3);  // held still
    ASSERT_EQ(moves.size(), 3u);
    for (const Vector2 d : moves) EXPECT_EQ(d, Vector2{});
    EXPECT_EQ(released, 2);
    scene.Frames(3);
    EXPECT_EQ(released, 2) << "a release fired with no press";
}

TEST(HangarCamera, ADragTurnsTheGarageViewWithinItsPitchLimits) {
    GarageOrbit scene;
    scene.Seconds(3);  // settle on the starting view
    const Vector3 before = scene.camera->transform()->position();
    const float yawBefore = scene.camera->yaw();
    scene.Drag({300, 400}, {700, 400}, 10);
    scene.Seconds(2);
    EXPECT_NEAR(scene.camera->yaw() - yawBefore, 2.0f * 40.0f, 1.0f) << "a tenth of 400 pixels, two degrees each";
    EXPECT_GT((scene.camera->transform()->position() - before).magnitude(), 1.0f);

    scene.Drag({640, 100}, {640, 700}, 10);  // far upwards: the pitch falls to its floor
    scene.Seconds(3);
    EXPECT_NEAR(scene.camera->pitch(), scene.camera->_yMinLimit, 0.01f);
    scene.Drag({640, 700}, {640, 100}, 10);
    scene.Seconds(3);
    EXPECT_NEAR(scene.camera->pitch(), scene.camera->_yMaxLimit, 0.01f);
}

TEST(HangarCamera, TurnsByItselfAfterFiveSecondsWithoutADrag) {
    GarageOrbit scene;
    scene.Seconds(4.5);
    const float settled = scene.camera->yaw();
    scene.Drag({300, 400}, {300, 400}, 1);  // a touch that resets the idle time
    scene.Seconds(4.5);
    EXPECT_NEAR(scene.camera->yaw(), settled, 0.05f);
    scene.Seconds(3);
    EXPECT_GT(scene.camera->yaw(), settled + 1.0f);
}

// Equal pitch limits leave no range to zoom over: the camera stays at its nearest distance.
TEST(Orbitable, EqualPitchLimitsKeepTheNearestDistance) {
    testing_support::TestApp app;
    GameObject* target = GameObject::Create("Target");
    GameObject* rig = GameObject::Create("Camera");
    auto* orbit = rig->AddComponent<game::HangarCamera>();
    orbit->_cameraTarget = target->transform();
    orbit->_yMinLimit = orbit->_yMaxLimit = 20.0f;
    app->RunFrames(30);
    const Vector3 at = rig->transform()->position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_FLOAT_EQ(orbit->distance(), orbit->DistanceMin);
    EXPECT_NEAR(orbit->pitch(), 20.0f, 0.01f);
}

TEST(Orbitable, DoesNothingWithoutATarget) {
    testing_support::TestApp app;
    GameObject* rig = GameObject::Create("Camera");
    rig->transform()->SetPosition({1, 2, 3});
    rig->AddComponent<game::HangarCamera>();
    app->RunFrames(10);
    EXPECT_EQ(rig->transform()->position(), (Vector3{1, 2, 3}));
}

}  // namespace
