#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class Camera;
}

namespace game {

// The gameplay camera rig: trails its target from the side on every physics
// step, in step with the bike. After a crash it stays put and only turns; once
// the level is finished it glides to the finish spot. Zones along the course
// change its framing through the operations below.
class SmoothFollow final : public engine::Behaviour {
    ENGINE_COMPONENT(SmoothFollow)
public:
    static engine::Static<engine::Ref<SmoothFollow>> ins;

    engine::Ref<engine::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    engine::Ref<engine::Camera> childCamera;  // the camera the field-of-view zones change

    // Zoom routines, started by the zones on themselves: one step at once, then
    // one every 0.1 s while the zoom has room.
    engine::Routine camerasssZoomOut();
    engine::Routine camerasssZoomIN();
    engine::Routine camerasssZoomOutFieldOfView();
    engine::Routine camerasssZoomInFieldOfView();

    // A timed widening (narrowing) over 1.4 s, one small step at each scheduled time.
    void camerasssDisOut();
    void camerasssDisIN();
    void zooomOutdissss();
    void zooomdissss();

    void ChangeCameraAngleTop();
    void ChangeCameraAngleNormal();
    void ChangeCameraDistanceZoomOut();
    void ChangeCameraDistanceZoomIn();

    // Switches off the rig's own camera; the child camera keeps filming.
    void cam();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void LookAtWreck();
    void GlideTo(const engine::Transform& spot);
};

}  // namespace game
