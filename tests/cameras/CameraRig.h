#pragma once

#include "cameras/SmoothFollow.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "support/TestApp.h"

namespace cameras_test {

// A follow rig as the gameplay scene has it ("Main Camera" tagged "MainCamera"
// with its own camera, SmoothFollow and "Framing/Camera" below), a target it
// follows, and a bike stand-in: a ball tagged "Player" rolling along +x
// without gravity. Over the repository's content. One frame is one physics step.
class CameraRig {
public:
    static constexpr float kFrame = 0.02f;

    CameraRig();

    // A trigger zone with component Z where the ball is now: the ball enters it
    // in the next physics step (the next frame).
    template <class Z>
    Z* ZoneAtBike() {
        return ZoneObjectAtBike()->AddComponent<Z>();
    }
    void Frames(int n);
    void RunFor(float seconds);

    testing_support::TestApp app;
    engine::GameObject* rig = nullptr;
    game::SmoothFollow* follow = nullptr;
    engine::Camera* rigCamera = nullptr;
    engine::Camera* childCamera = nullptr;
    engine::GameObject* target = nullptr;
    engine::Rigidbody* bike = nullptr;

private:
    engine::GameObject* ZoneObjectAtBike();
};

}  // namespace cameras_test
