/*
 * Keeps a yaw and a pitch that drags and idle time change, and hands them to Orbitable, whose
 * LateUpdate eases the view toward them.
 */
#include "cameras/orbit/HangarCamera.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"

namespace game {

namespace {
constexpr float kStartYaw = 311.0f;
constexpr float kStartPitch = 8.6f;
constexpr float kIdleBeforeTurning = 5.0f;
constexpr float kYawPerDragUnit = 2.0f;
}  // namespace

ENGINE_REGISTER_COMPONENT(HangarCamera, Orbitable) {
    t.field("_touchController", &HangarCamera::_touchController);
    t.field("_cameraTarget", &HangarCamera::_cameraTarget);
}

void HangarCamera::Start() {
    _idleTimer = 0.0f;
    // Must precede AimAtAngles: SetTarget runs Init, which overwrites the wanted angles. The view
    // therefore starts at Init's yaw of 0 and eases to 311.
    SetTarget(_cameraTarget.get());
    if (_touchController)
        subscription_ = _touchController->EventTouchMoved.Subscribe([this](engine::Vector2 d) { ToucheMoved(d); });
    _camRotationX = kStartYaw;
    _camRotationY = ClampPitch(kStartPitch);
    AimAtAngles();
}

void HangarCamera::OnDestroy() {
    // The listener captures this object, so it must not stay subscribed after the object is
    // destroyed.
    if (_touchController && subscription_) _touchController->EventTouchMoved.Unsubscribe(subscription_);
}

void HangarCamera::ToucheMoved(engine::Vector2 delta) {
    _camRotationX += kYawPerDragUnit * delta.x;
    _camRotationY -= delta.y;
    AimAtAngles();
    _idleTimer = 0.0f;
}

void HangarCamera::Update() {
    const float dt = engine::Time::deltaTime();
    _idleTimer += dt;
    if (_idleTimer <= kIdleBeforeTurning) return;
    _camRotationX += dt;  // a degree a second
    AimAtAngles();
}

// SetRotation writes the limited pitch back into _camRotationY, so drags past a limit do not
// accumulate.
void HangarCamera::AimAtAngles() { SetRotation(_camRotationX, _camRotationY); }

}  // namespace game
