/*
 * Circles a target by easing current angles toward wanted ones, then deriving the distance from
 * the eased pitch. The fields ending in X hold pitch and those ending in Y hold yaw, while
 * SetRotation takes the yaw first. Awake has to run before Init, which reads DistanceMin.
 */
#include "cameras/orbit/Orbitable.h"

#include "cameras/orbit/ClampAngle.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace game {

using engine::Mathf::Lerp;

ENGINE_REGISTER_COMPONENT(Orbitable, engine::Behaviour) {
    t.field("_distanceMin", &Orbitable::_distanceMin, {0});
    t.field("_distanceMax", &Orbitable::_distanceMax, {0});
    t.field("_yMinLimit", &Orbitable::_yMinLimit);
    t.field("_yMaxLimit", &Orbitable::_yMaxLimit);
    t.field("_speed", &Orbitable::_speed, {0});
    t.field("_zoom", &Orbitable::_zoom);
    t.field("_target", &Orbitable::_target);
    t.field("_rotationOffset", &Orbitable::_rotationOffset);
}

void Orbitable::Awake() {
    DistanceMin = _distanceMin;
    DistanceMax = _distanceMax;
}

void Orbitable::SetTarget(engine::Transform* target, engine::Vector3 offset) {
    _target = target;
    _rotationOffset = offset;
    Init();
}

// Sets the wanted and current angles alike, so the view takes its starting pose at once instead of
// easing into it.
void Orbitable::Init() {
    _distance = DistanceMin;
    const engine::Vector2 initial = InitialRotation();
    _targetRotationX = _currentRotationX = ClampPitch(initial.y);
    _targetRotationY = _currentRotationY = initial.x;
    if (_target) Place(_currentRotationX, _currentRotationY, _distance);
}

float Orbitable::ClampPitch(float pitch) const { return ClampAngle(pitch, _yMinLimit, _yMaxLimit); }

void Orbitable::SetRotation(float& x, float& y) {
    y = ClampPitch(y);
    _targetRotationX = y;
    _targetRotationY = x;
}

void Orbitable::SetDistance(float distanceFactor) { _distance = Lerp(DistanceMin, DistanceMax, distanceFactor); }

void Orbitable::LateUpdate() {
    if (!_target) return;
    const float step = engine::Time::deltaTime() * _speed;
    _currentRotationX = Lerp(_currentRotationX, _targetRotationX, step);
    _currentRotationY = Lerp(_currentRotationY, _targetRotationY, step);
    // Equal pitch limits leave no range to zoom over: the view stays at the nearest distance.
    if (_zoom) SetDistance(engine::Mathf::InverseLerp(_yMinLimit, _yMaxLimit, _currentRotationX));
    _distance = engine::Mathf::Clamp(_distance, DistanceMin, DistanceMax);
    Place(_currentRotationX, _currentRotationY, _distance);
}

void Orbitable::Place(float x, float y, float distance) {
    const engine::Quaternion rotation = engine::Quaternion::Euler(x, y, 0.0f);
    transform()->SetPositionAndRotation(rotation * engine::Vector3{0.0f, 0.0f, -distance} + _target->position(),
                                        rotation);
    // Turning after the placement changes only where the camera looks, not where it stands.
    transform()->Rotate(_rotationOffset);
}

}  // namespace game
