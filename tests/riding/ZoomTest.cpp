/*
 * Sends the rider through camera zones and reads the zoom back from the rig's animator. The
 * fixture gives that animator a small controller, then each pass sets a starting blend, delivers
 * an entry or exit and runs two seconds so that the gradual change can finish.
 */
#include <memory>

#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace {

using crash_test::RunScene;

// The rig's zoom: a float "Blend" and a second layer.
std::shared_ptr<const engine::AnimatorController> ZoomRig() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"Blend", engine::ParameterType::Float, 0.0f});
    // The order matters, since the tests address the zoom layer by index 1.
    for (const char* layer : {"Base", "Zoom"}) {
        engine::AnimatorLayer l;
        l.name = layer;
        engine::AnimatorState idle;
        idle.name = "Idle";
        l.states.push_back(std::move(idle));
        controller->layers.push_back(std::move(l));
    }
    return controller;
}

class Zoom : public testing::Test {
protected:
    Zoom() {
        rig->runtimeAnimatorController = ZoomRig();
        run.Frames(1);
    }
    void Pass(const char* name, float blend, bool leaving) {
        rig->SetFloat("Blend", blend);
        engine::GameObject& zone = run.Box("cam", name, {500.0f, 0.0f, 0.0f});
        if (leaving)
            run.Leave(zone);
        else
            run.Enter(zone);
        run.Seconds(2.0f);
    }
    RunScene run;
    // Declared after the scene because members are initialised in order and this one reads the
    // scene's camera.
    engine::Animator* rig = run.camera->GetComponent<engine::Animator>();
};

TEST_F(Zoom, ZoomingInWalksTheBlendToItsZonesLimit) {
    struct Case {
        const char* name;
        float limit;
    };
    for (const Case c : {Case{"smallZoom", 0.33f}, Case{"medZoom", 0.66f}, Case{"wide", 1.0f}}) {
        // Raised before each pass so that the drop to 0 on entering is a visible change.
        rig->SetLayerWeight(1, 1.0f);
        Pass(c.name, 0.0f, false);
        // For 0.33 this accepts 0.329 to 0.351, so the walk may overshoot its limit slightly but
        // hardly fall short.
        EXPECT_NEAR(rig->GetFloat("Blend"), c.limit + 0.01f, 0.011f) << c.name;
        EXPECT_EQ(run.rider->a, c.limit) << c.name;
        EXPECT_EQ(rig->GetLayerWeight(1), 0.0f) << c.name;
    }
}

TEST_F(Zoom, AZoomAlreadyPastItsLimitWritesNothing) {
    // A start of 0.5 is already beyond 0.33, so the blend stays put, yet the limit is still
    // recorded on the rider.
    Pass("smallZoom", 0.5f, false);
    EXPECT_EQ(rig->GetFloat("Blend"), 0.5f);
    EXPECT_EQ(run.rider->a, 0.33f);
}

TEST_F(Zoom, LeavingWalksTheBlendBackToZero) {
    for (const char* name : {"smallZoom", "medZoom", "wide"}) {
        Pass(name, 0.3f, true);
        EXPECT_LE(rig->GetFloat("Blend"), 0.0f) << name;
        // The walk back may end a small step below zero, and this bounds that overshoot.
        EXPECT_GT(rig->GetFloat("Blend"), -0.011f) << name;
        EXPECT_EQ(run.rider->a, 0.0f) << name;
    }
}

TEST_F(Zoom, TheCameraZoneNormalisesTheZoomLayer) {
    rig->SetLayerWeight(1, 0.0f);
    run.rider->NormilizeWait();
    EXPECT_EQ(rig->GetLayerWeight(1), 1.0f);
}

}  // namespace
