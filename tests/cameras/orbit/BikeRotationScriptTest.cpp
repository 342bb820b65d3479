#include <gtest/gtest.h>

#include <vector>

#include "cameras/orbit/BikeRotationScript.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "support/PointerScene.h"

namespace {

using engine::GameObject;
using testing_support::PointerScene;

// A drag-to-orbit view of an object, over a light scene.
struct OrbitView : PointerScene {
    OrbitView() : PointerScene("Level_Selection") {
        GameObject* target = GameObject::Create("Orbited");
        GameObject* camera = GameObject::Create("OrbitView");
        view = camera->AddComponent<game::BikeRotationScript>();
        view->target = target->transform();
        Frames(1);
    }
    float yaw() const { return view->transform()->eulerAngles().y; }
    game::BikeRotationScript* view;
};

TEST(BikeRotationScript, ADragReleasedMidSwingKeepsTurningAndSlowsToAStop) {
    OrbitView scene;
    scene.Drag({300, 360}, {700, 360}, 8);
    std::vector<float> steps;
    float last = scene.yaw();
    for (int frame = 0; frame < 240; ++frame) {
        scene.Frames(1);
        steps.push_back(engine::Mathf::Abs(engine::Mathf::DeltaAngle(last, scene.yaw())));
        last = scene.yaw();
    }
    EXPECT_GT(steps.front(), 0.1f) << "the view stopped with the drag";
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-4f) << "frame " << i;
    EXPECT_LT(steps.back(), 0.01f);
}

TEST(BikeRotationScript, ThePitchStaysWithinItsLimits) {
    for (const float direction : {1.0f, -1.0f}) {  // up, down the screen
        OrbitView scene;
        for (int drag = 0; drag < 12; ++drag) {
            scene.Drag({640, 360 - 300 * direction}, {640, 360 + 300 * direction}, 6);
            scene.Seconds(1);
            EXPECT_GE(scene.view->pitch(), scene.view->yMinLimit);
            EXPECT_LE(scene.view->pitch(), scene.view->yMaxLimit);
        }
        EXPECT_FLOAT_EQ(scene.view->pitch(), direction > 0 ? scene.view->yMaxLimit : scene.view->yMinLimit);
    }
}

}  // namespace
