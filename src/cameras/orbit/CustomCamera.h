#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Camera;
struct PointerEventData;
}  // namespace engine

namespace game {

// A third-person chase camera: it trails its target from behind (or films it from the front),
// a drag swings it around the target, and sprinting widens the view.
class CustomCamera final : public engine::Behaviour {
    ENGINE_COMPONENT(CustomCamera)
public:
    bool isRendering = true;
    bool isOrbital = false;
    engine::Ref<engine::GameObject> playerCar;
    engine::Ref<engine::Camera> thisCam;  // found in the children on wake
    engine::Ref<engine::GameObject> pivot;
    int direction = -1;  // 1 films the target from the front
    float TPSDistance = 6.0f;
    float TPSHeight = 2.0f;
    float TPSRotationDamping = 5.0f;
    float TPSPitchAngle = 7.0f;
    float TPSYawAngle = 0.0f;
    float TPSOffsetX = 0.0f;
    float TPSOffsetY = 0.5f;
    float targetFieldOfView = 60.0f;
    float normalFOV = 50.0f;
    float SprintFOV = 80.0f;
    float minOrbitY = -20.0f;
    float maxOrbitY = 80.0f;
    float orbitXSpeed = 50.0f;
    float orbitYSpeed = 50.0f;
    float orbitSmooth = 10.0f;
    float orbitX = 0.0f;
    float orbitY = 0.0f;
    bool rain_active = false;
    bool snow_active = false;
    engine::Ref<engine::GameObject> Rain_;
    engine::Ref<engine::GameObject> snow_;

    void OnDrag(const engine::PointerEventData& data);
    void SetSprintFOV(bool sprint);
    void ToggleCamera(bool state);
    void GetTarget();
    void ResetCamera();
    void RemoveTarget();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Chase(float dt);
    void Orbit(float dt);

    engine::Quaternion currentRotation;
    engine::Quaternion wantedRotation;
    engine::Quaternion orbitRotation;
};

}  // namespace game
