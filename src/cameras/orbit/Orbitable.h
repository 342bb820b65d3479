#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

// A camera that circles its target: wanted pitch and yaw are eased into the
// placed ones after every frame, and with zoom on a steeper view stands farther off.
class Orbitable : public engine::Behaviour {
    ENGINE_COMPONENT(Orbitable)
public:
    float _distanceMin = 1.0f;
    float _distanceMax = 5.0f;
    float _yMinLimit = 10.0f;
    float _yMaxLimit = 45.0f;
    float _speed = 4.0f;
    bool _zoom = true;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _rotationOffset;

    float DistanceMin = 1.0f;
    float DistanceMax = 5.0f;

    void SetTarget(engine::Transform* target) { SetTarget(target, engine::Vector3{}); }
    void SetTarget(engine::Transform* target, engine::Vector3 offset);
    void Init();
    // Read as (yaw, pitch).
    engine::Vector2 InitialRotation() const { return {0.0f, _yMinLimit}; }
    // x is the yaw, y the pitch; the pitch is held within the limits.
    void SetRotation(float& x, float& y);
    void SetDistance(float distanceFactor);
    void EnableOrbit() { SetEnabled(true); }
    void DisableOrbit() { SetEnabled(false); }

    float distance() const { return _distance; }
    float pitch() const { return _currentRotationX; }
    float yaw() const { return _currentRotationY; }

protected:
    Orbitable() = default;
    void Awake() override;
    void LateUpdate() override;
    // Places the camera at that pitch, yaw and distance from the target.
    void Place(float x, float y, float distance);
    float ClampPitch(float pitch) const;

    float _distance = 0.0f;
    float _targetRotationX = 0.0f;
    float _targetRotationY = 0.0f;
    float _currentRotationX = 0.0f;
    float _currentRotationY = 0.0f;
};

}  // namespace game
