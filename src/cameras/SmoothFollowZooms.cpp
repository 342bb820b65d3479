// The zoom operations of the follow camera: routines the zones run, and the
// timed widening and narrowing of the follow distance.
#include <array>

#include "cameras/SmoothFollow.h"
#include "common/Required.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

constexpr float kZoomInterval = 0.1f;
// When the widening and narrowing steps fall, in seconds after the zone was entered.
constexpr std::array kDistanceStepTimes{0.0f, 0.1f,  0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.5f, 0.55f, 0.6f,
                                        0.7f, 0.75f, 0.8f, 0.9f,  1.0f, 1.1f,  1.2f, 1.3f, 1.4f};

// `step` changes the rig and answers true, or answers false once its zoom has
// no more room. The routine ends then, or when the rig is gone.
using ZoomStep = bool (*)(SmoothFollow&);

engine::Routine RepeatZoomStep(engine::Ref<SmoothFollow> rig, ZoomStep step) {
    while (rig && step(*rig)) co_await engine::WaitForSeconds{kZoomInterval};
}

engine::Camera& ChildCamera(const SmoothFollow& rig) {
    return Required(rig.childCamera.get(), "SmoothFollow.childCamera");
}

}  // namespace

engine::Routine SmoothFollow::camerasssZoomOut() {
    return RepeatZoomStep(this, [](SmoothFollow& rig) {
        if (rig.distance >= 18.0f) return false;
        rig.distance += 0.2f;
        return true;
    });
}

engine::Routine SmoothFollow::camerasssZoomIN() {
    return RepeatZoomStep(this, [](SmoothFollow& rig) {
        if (rig.distance <= 9.0f) return false;
        rig.distance -= 0.2f;
        return true;
    });
}

engine::Routine SmoothFollow::camerasssZoomOutFieldOfView() {
    return RepeatZoomStep(this, [](SmoothFollow& rig) {
        engine::Camera& camera = ChildCamera(rig);
        if (camera.fieldOfView >= 60.0f) return false;
        camera.fieldOfView = engine::Mathf::Lerp(camera.fieldOfView, 65.0f, engine::Time::smoothDeltaTime());
        return true;
    });
}

// Eases toward 55 without reaching it, so it runs until its zone goes inactive.
engine::Routine SmoothFollow::camerasssZoomInFieldOfView() {
    return RepeatZoomStep(this, [](SmoothFollow& rig) {
        engine::Camera& camera = ChildCamera(rig);
        if (camera.fieldOfView <= 55.0f) return false;
        camera.fieldOfView = engine::Mathf::Lerp(camera.fieldOfView, 55.0f, engine::Time::deltaTime());
        return true;
    });
}

void SmoothFollow::camerasssDisOut() {
    distance += 0.1f;
    for (float at : kDistanceStepTimes) Invoke("zooomOutdissss", at);
}

void SmoothFollow::camerasssDisIN() {
    for (float at : kDistanceStepTimes) Invoke("zooomdissss", at);
}

void SmoothFollow::zooomOutdissss() {
    height = 3.0f;
    distance += 0.11f;
}

void SmoothFollow::zooomdissss() {
    height = 4.0f;
    distance -= 0.11f;
}

}  // namespace game
