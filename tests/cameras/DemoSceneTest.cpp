// The camera rig prefab in a real scene: the demo ride with bike 0 and its zones.
#include <gtest/gtest.h>

#include "cameras/SmoothFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "support/TestApp.h"

namespace cameras_test {
namespace {

using engine::GameObject;

TEST(CameraDemo, RigPrefabFollowsTheBikeAndItsZonesReframe) {
    testing_support::TestApp app(testing_support::RepoContent());
    app->scenes().LoadNow("camera_demo");
    app->RunFor(1);
    game::SmoothFollow& rig = *game::SmoothFollow::ins.get();
    EXPECT_EQ(rig.target.get(), GameObject::Find("Bike0")->transform()->Find("Body"));
    EXPECT_EQ(rig.childCamera->transform(), rig.transform()->Find("Framing/Camera"));
    EXPECT_FALSE(rig.GetComponent<engine::Camera>()->enabled());
    EXPECT_TRUE(rig.childCamera->enabled());

    const float startDistance = rig.distance;
    game::GameManager::instance.get()->isThrottledefine(true);
    app->RunFor(5);  // past the pull-back zone at 12 m
    EXPECT_GT(rig.distance, startDistance + 1);
    EXPECT_GT(rig.transform()->position().x, 12.0f);
}

}  // namespace
}  // namespace cameras_test
