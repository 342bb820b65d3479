#include <gtest/gtest.h>

#include "cameras/orbit/CustomCamera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A chase camera rig ("Rig" with the camera on its child "Lens") and a target facing +z at the origin.
struct ChaseRig {
    ChaseRig() {
        target = GameObject::Create("Target");
        GameObject* rig = GameObject::Create("Rig");
        GameObject* lens = GameObject::Create("Lens");
        lens->transform()->SetParent(rig->transform());
        lens->AddComponent<engine::Camera>();
        chase = rig->AddComponent<game::CustomCamera>();
    }
    Vector3 at() const { return chase->transform()->position(); }
    testing_support::TestApp app;
    GameObject* target;
    game::CustomCamera* chase;
};

TEST(CustomCamera, FilmsTheTargetFromBehindOrFromTheFront) {
    for (const int direction : {-1, 1}) {
        ChaseRig rig;
        rig.chase->direction = direction;
        rig.chase->playerCar = rig.target;
        rig.app->RunFrames(5);
        const Vector3 toTarget = rig.target->transform()->position() - rig.at();
        SCOPED_TRACE(direction == 1 ? "front" : "behind");
        EXPECT_EQ(rig.at().z < 0, direction != 1) << "z " << rig.at().z;
        EXPECT_GT(Vector3::Dot(rig.chase->transform()->forward(), toTarget.normalized()), 0.9f) << "not looking at it";
    }
}

TEST(CustomCamera, WithoutATargetOnlyTheWeatherAndTheSwitchAct) {
    ChaseRig rig;
    GameObject* rain = GameObject::Create("Rain");
    rig.chase->Rain_ = rain;
    rig.chase->transform()->SetPosition({4, 5, 6});
    rig.app->RunFrames(3);
    EXPECT_EQ(rig.at(), (Vector3{4, 5, 6}));
    EXPECT_FALSE(rain->activeSelf());
    rig.chase->rain_active = true;
    rig.chase->ToggleCamera(false);
    rig.app->RunFrames(1);
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_FALSE(rig.chase->thisCam->gameObject()->activeSelf());
}

TEST(CustomCamera, ADragSwingsTheViewAroundTheTarget) {
    ChaseRig rig;
    rig.chase->playerCar = rig.target;
    rig.chase->isOrbital = true;
    rig.app->RunFrames(3);
    const Vector3 before = rig.at();
    engine::PointerEventData drag;
    drag.delta = {1800, 0};  // 90 degrees at the default speed
    rig.chase->OnDrag(drag);
    rig.app->RunFrames(120);
    EXPECT_NEAR(rig.chase->orbitX, 90.0f, 1e-3f);
    EXPECT_GT((rig.at() - before).magnitude(), 3.0f);
    EXPECT_NEAR((rig.at() - rig.target->transform()->position()).magnitude(), (before - Vector3{}).magnitude(), 0.5f);
}

}  // namespace
