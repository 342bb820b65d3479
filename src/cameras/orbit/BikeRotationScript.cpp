/*
 * Turns the view around its target with two stored velocities. Update adds the self-turning to
 * velocityX and reads the keys; LateUpdate adds the drag, applies both velocities to the angles,
 * places the view and then fades them toward zero, so the motion outlives the input. Because
 * Update adds the self-turning before it reads the keys, a key or a reversed direction takes
 * effect in the next frame.
 */
#include "cameras/orbit/BikeRotationScript.h"

#include "cameras/orbit/ClampAngle.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

namespace game {

using engine::Input;

namespace {
constexpr float kTouchScale = -0.25f;
constexpr float kDragYawRate = 0.05f;
constexpr float kDragPitchRate = 0.02f;
constexpr const char* kFastKey = "Left Shift";
}  // namespace

ENGINE_REGISTER_COMPONENT(BikeRotationScript, engine::Behaviour) {
    t.field("target", &BikeRotationScript::target);
    t.field("autoRotateOn", &BikeRotationScript::autoRotateOn);
    t.field("autoRotateReverse", &BikeRotationScript::autoRotateReverse);
    t.field("autoRotateSpeed", &BikeRotationScript::autoRotateSpeed);
    t.field("autoRotateSpeedFast", &BikeRotationScript::autoRotateSpeedFast);
    t.field("distance", &BikeRotationScript::distance, {0});
    t.field("xSpeed", &BikeRotationScript::xSpeed);
    t.field("ySpeed", &BikeRotationScript::ySpeed);
    t.field("yMinLimit", &BikeRotationScript::yMinLimit);
    t.field("yMaxLimit", &BikeRotationScript::yMaxLimit);
    t.field("distanceMin", &BikeRotationScript::distanceMin);
    t.field("distanceMax", &BikeRotationScript::distanceMax);
    t.field("autoTimer", &BikeRotationScript::autoTimer);
    t.field("smoothTime", &BikeRotationScript::smoothTime, {0});
    t.field("isLevelSelection", &BikeRotationScript::isLevelSelection);
}

void BikeRotationScript::Start() {
    rkeyActive = autoRotateOn;
    autoRotateValue = 1.0f;
    const engine::Vector3 angles = transform()->eulerAngles();
    rotationYAxis = angles.y;
    rotationXAxis = angles.x;
    // Taken once: releasing the fast key puts this value back, so a change made to autoRotateSpeed
    // after Start is lost at that moment.
    originalAutoRotateSpeed = autoRotateSpeed;
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->constraints = body->constraints | engine::RigidbodyConstraints::FreezeRotation;
}

void BikeRotationScript::Update() {
    // The sum counts degrees per frame. With the fade in LateUpdate it levels off near
    // autoRotateSpeed / smoothTime, so 1 / 2 gives about 0.5.
    if (autoRotateOn) velocityX += autoRotateSpeed * autoRotateValue * engine::Time::deltaTime();
    ReadKeys();
    autoRotateValue = autoRotateReverse ? -1.0f : 1.0f;
}

void BikeRotationScript::ReadKeys() {
    if (Input::GetKeyUp("R")) {
        autoRotateOn = !autoRotateOn;
        rkeyActive = autoRotateOn;
    }
    // Holding this key starts the turning even when R had stopped it. rkeyActive keeps what R
    // chose, so the release can stop it again.
    if (Input::GetKeyDown(kFastKey) && !faster) {
        faster = true;
        autoRotateOn = true;
        autoRotateSpeed = autoRotateSpeedFast;
    }
    if (Input::GetKeyUp(kFastKey) && faster) {
        faster = false;
        autoRotateSpeed = originalAutoRotateSpeed;
        if (!rkeyActive) autoRotateOn = false;
    }
}

void BikeRotationScript::LateUpdate() {
    if (!target) return;
    float dx = 0.0f;
    float dy = 0.0f;
    if (Input::touchCount() > 0) {
        const engine::Vector2 moved = Input::GetTouch(0).deltaPosition;
        dx = kTouchScale * moved.x;
        dy = kTouchScale * moved.y;
    } else {
        dx = -Input::GetAxis("Mouse X");
        dy = -Input::GetAxis("Mouse Y");
    }
    if (Input::GetMouseButton(0)) {
        // With xSpeed 1, a touch that moved 10 units gives dx = -2.5 and adds -0.125 to the
        // velocity.
        velocityX += dx * xSpeed * kDragYawRate;
        velocityY += dy * ySpeed * kDragPitchRate;
    }
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);

    const float targetYaw = target->eulerAngles().y;
    // Level selection fixes the first two angles and puts the yaw into the third; the pitch is
    // still tracked but has no effect on the view.
    const engine::Quaternion rotation = isLevelSelection
                                            ? engine::Quaternion::Euler(-94.0f, -90.0f, rotationYAxis + targetYaw)
                                            : engine::Quaternion::Euler(rotationXAxis, rotationYAxis + targetYaw, 0.0f);
    transform()->SetPositionAndRotation(target->position() + rotation * engine::Vector3{0.0f, 0.0f, -distance},
                                        rotation);

    const float fade = engine::Time::deltaTime() * smoothTime;
    // Fading comes after the placement, so a new drag acts at full strength first. At 0.02 s and
    // smoothTime 2, a velocity of 1 drops to 0.96.
    velocityX = engine::Mathf::Lerp(velocityX, 0.0f, fade);
    velocityY = engine::Mathf::Lerp(velocityY, 0.0f, fade);
}

}  // namespace game
