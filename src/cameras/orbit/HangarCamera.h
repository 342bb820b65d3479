#pragma once

#include "cameras/orbit/Orbitable.h"
#include "cameras/orbit/TouchController.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The garage's orbit: drags turn it, and after a few seconds without one it turns slowly by itself.
class HangarCamera final : public Orbitable {
    ENGINE_COMPONENT(HangarCamera)
public:
    engine::Ref<TouchController> _touchController;
    engine::Ref<engine::Transform> _cameraTarget;

    void ToucheMoved(engine::Vector2 delta);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AimAtAngles();

    float _camRotationX = 0.0f;  // yaw
    float _camRotationY = 0.0f;  // pitch
    float _idleTimer = 0.0f;
    int subscription_ = 0;
};

}  // namespace game
