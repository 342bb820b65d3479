/*
 * Chases playerCar in LateUpdate, while Update eases the field of view and switches the camera and
 * weather objects. A drag only changes orbitX and orbitY; Orbit eases orbitRotation toward them,
 * and Chase turns its offset by that rotation. ToggleCamera and SetSprintFOV just store values
 * that Update applies.
 */
#include "cameras/orbit/CustomCamera.h"

#include <cmath>

#include "common/GameObjectSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kFieldOfViewRate = 5.0f;
constexpr float kDragScale = 1.0f / 1000.0f;
constexpr float kSettleSeconds = 1.0f;  // the chase takes the target's heading at once this long

void ResetLocalPose(engine::Transform& t) {
    t.SetLocalPosition(Vector3{});
    t.SetLocalRotation(Quaternion::identity());
}
}  // namespace

ENGINE_REGISTER_COMPONENT(CustomCamera, engine::Behaviour) {
    t.field("isRendering", &CustomCamera::isRendering);
    t.field("isOrbital", &CustomCamera::isOrbital);
    t.field("playerCar", &CustomCamera::playerCar);
    t.field("pivot", &CustomCamera::pivot);
    t.field("direction", &CustomCamera::direction);
    t.field("TPSDistance", &CustomCamera::TPSDistance);
    t.field("TPSHeight", &CustomCamera::TPSHeight);
    t.field("TPSRotationDamping", &CustomCamera::TPSRotationDamping, {0});
    t.field("TPSPitchAngle", &CustomCamera::TPSPitchAngle);
    t.field("TPSYawAngle", &CustomCamera::TPSYawAngle);
    t.field("TPSOffsetX", &CustomCamera::TPSOffsetX);
    t.field("TPSOffsetY", &CustomCamera::TPSOffsetY);
    t.field("targetFieldOfView", &CustomCamera::targetFieldOfView);
    t.field("normalFOV", &CustomCamera::normalFOV);
    t.field("SprintFOV", &CustomCamera::SprintFOV);
    t.field("minOrbitY", &CustomCamera::minOrbitY);
    t.field("maxOrbitY", &CustomCamera::maxOrbitY);
    t.field("orbitXSpeed", &CustomCamera::orbitXSpeed);
    t.field("orbitYSpeed", &CustomCamera::orbitYSpeed);
    t.field("orbitSmooth", &CustomCamera::orbitSmooth, {0});
    t.field("rain_active", &CustomCamera::rain_active);
    t.field("snow_active", &CustomCamera::snow_active);
    t.field("Rain_", &CustomCamera::Rain_);
    t.field("snow_", &CustomCamera::snow_);
    t.method("SetSprintFOV", &CustomCamera::SetSprintFOV);
    t.method("ToggleCamera", &CustomCamera::ToggleCamera);
    t.method("GetTarget", &CustomCamera::GetTarget);
    t.method("ResetCamera", &CustomCamera::ResetCamera);
    t.method("RemoveTarget", &CustomCamera::RemoveTarget);
}

void CustomCamera::Awake() { thisCam = GetComponentInChildren<engine::Camera>(true); }

// The weather objects are switched first, so they follow their flags even when no camera was
// found.
void CustomCamera::Update() {
    SetShown(Rain_, rain_active);
    SetShown(snow_, snow_active);
    if (!thisCam) return;
    // A camera on this object stays on: switching it off would stop this component too.
    if (thisCam->gameObject() != gameObject()) thisCam->gameObject()->SetActive(isRendering);
    if (!isRendering || !playerCar) return;
    // At 0.02 s a frame covers a tenth of the remaining gap: from 50 toward 80 the first step
    // gives 53.
    thisCam->fieldOfView =
        engine::Mathf::Lerp(thisCam->fieldOfView, targetFieldOfView, kFieldOfViewRate * engine::Time::deltaTime());
}

void CustomCamera::LateUpdate() {
    if (!playerCar || !playerCar->activeInHierarchy()) return;
    const float dt = engine::Time::deltaTime();
    // Chase runs before Orbit, so it uses the orbit rotation of the frame before. With isOrbital
    // off, Chase still applies the last orbitRotation, which then stays as it was.
    Chase(dt);
    if (isOrbital) Orbit(dt);
}

void CustomCamera::Chase(float dt) {
    const engine::Transform& target = *playerCar->transform();
    wantedRotation =
        direction == 1 ? target.rotation() * Quaternion::AngleAxis(180.0f, Vector3::up()) : target.rotation();
    // The exponential makes the easing independent of the frame rate: damping 5 over 0.02 s covers
    // about 9.5% of the gap, the same as two steps of 0.01 s.
    currentRotation =
        engine::Time::time() < kSettleSeconds
            ? wantedRotation
            : Quaternion::Lerp(currentRotation, wantedRotation, 1.0f - std::exp(-TPSRotationDamping * dt));
    engine::Transform& self = *transform();
    // The distance runs along the turned heading, but the height is added along the world's up
    // axis, so a rolling target does not swing the camera sideways through it.
    self.SetPosition(target.position() - (currentRotation * orbitRotation * Vector3::forward()) * TPSDistance +
                     Vector3::up() * TPSHeight);
    self.LookAt(target);
    // right() and up() must come from the aimed pose, so this follows LookAt. The view is not
    // aimed again, which leaves the target off centre by these offsets.
    self.SetPosition(self.position() + self.right() * TPSOffsetX + self.up() * TPSOffsetY);
    // Applied last because LookAt would overwrite it. The factor stays close to 1: at 0.02 s it is
    // 0.995, so a pitch of 7 becomes 6.965.
    self.SetRotation(self.rotation() *
                     Quaternion::Euler(TPSPitchAngle * engine::Mathf::Lerp(1.0f, 0.75f, dt), 0.0f, TPSYawAngle));
}

void CustomCamera::Orbit(float dt) {
    // The limited value is stored, so a drag past the limit does not pile up and dragging back
    // responds at once.
    orbitY = engine::Mathf::Clamp(orbitY, minOrbitY, maxOrbitY);
    if (orbitX < -360.0f) orbitX += 360.0f;
    if (orbitX > 360.0f) orbitX -= 360.0f;
    orbitRotation = Quaternion::Lerp(orbitRotation, Quaternion::Euler(orbitY, orbitX, 0.0f), orbitSmooth * dt);
}

// At speed 50, a delta of 100 adds 5 degrees. Limits are left to Orbit.
void CustomCamera::OnDrag(const engine::PointerEventData& data) {
    orbitX += data.delta.x * orbitXSpeed * kDragScale;
    orbitY -= data.delta.y * orbitYSpeed * kDragScale;
}

void CustomCamera::SetSprintFOV(bool sprint) { targetFieldOfView = sprint ? SprintFOV : normalFOV; }

void CustomCamera::ToggleCamera(bool state) { isRendering = state; }

// Looks nothing up: it resets the view if playerCar is already set.
void CustomCamera::GetTarget() {
    if (playerCar) ResetCamera();
}

// The field of view and orbitRotation do not jump: Update eases the first to normalFOV, and Orbit
// eases the second back while isOrbital is on.
void CustomCamera::ResetCamera() {
    if (thisCam) {
        ResetLocalPose(*thisCam->transform());
        thisCam->orthographic = false;
    }
    if (pivot) ResetLocalPose(*pivot->transform());
    orbitX = orbitY = 0.0f;
    targetFieldOfView = normalFOV;
}

void CustomCamera::RemoveTarget() {
    transform()->SetParent(nullptr);
    // Without a target, LateUpdate returns early and the view stays where it is.
    playerCar = nullptr;
}

}  // namespace game
