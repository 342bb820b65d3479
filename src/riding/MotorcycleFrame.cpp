// The bike's work every frame and after every frame.
#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "level/GameManager.h"
#include "riding/BodyTrigger.h"
#include "riding/FlipDetection.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::Input;
using engine::Vector3;
using engine::Mathf::Clamp;

namespace {

constexpr float kLowestPitch = 0.5f;
constexpr float kHighestPitch = 1.8f;
constexpr float kTiltDeadZone = 0.25f;  // a reading of exactly 0.25 still sits upright

}  // namespace

// After a crash nothing here runs, so the bar, exhaust and engine pitch keep their last state.
void Motorcycle_Controller::Update() {
    if (crashed) return;
    const float dt = engine::Time::deltaTime();
    MoveProgressBar();
    // Last frame's throttle decides the exhaust shown until the controls are read.
    ShowExhaust(!BodyTrigger::finish && accelerate);
    // Read even while isControllable is false, because FixedUpdate's balance help looks at the
    // lean flags before it checks isControllable.
    ReadControls();
    if (isControllable) {
        LeanRider(dt);
        if (accelerate) {
            ShowExhaust(!BodyTrigger::finish);
            const float spin = rearWheel->angularVelocity().sqrMagnitude();
            // The pitch is rebuilt from wheel spin rather than accumulated. With speed 88, a spin
            // of 20 rad/s and dt 0.02 it is 1 + 400 / 88 * 2 * 0.02, about 1.18, and the common
            // decay below brings it to 1.14.
            pitch = Clamp(1.0f + (spin / speed) * 2.0f * dt, kLowestPitch, kHighestPitch);
        } else {
            // With the throttle closed this decay and the common one below both apply, so the
            // pitch falls by 4 a second, from 1.8 to 0.5 in about 0.33 s.
            pitch = Clamp(pitch - 2.0f * dt, kLowestPitch, kHighestPitch);
            ShowExhaust(false);
        }
    }
    CountFlips();
    pitch = Clamp(pitch - 2.0f * dt, kLowestPitch, kHighestPitch);
    if (audioSource) audioSource->pitch = pitch;
}

void Motorcycle_Controller::LateUpdate() {
    // No spin carries into the next frame: every turn comes from this frame's torques.
    body->SetAngularVelocity(Vector3::zero());
}

// Riding and idle exhausts are always switched to opposite states.
void Motorcycle_Controller::ShowExhaust(bool running) {
    exhaust->gameObject()->SetActive(running);
    for (const auto& idle : exhaustIdle) idle->gameObject()->SetActive(!running);
}

void Motorcycle_Controller::ReadControls() {
    if (forMobile) {
        const GameManager& hud = *GameManager::instance.get();
        left = hud.isleftside;
        right = hud.isRightside;
        accelerate = hud.isThrottleforward;
        brake = hud.isBrakebackward;
    } else {
        left = Input::GetKey("Left");
        right = Input::GetKey("Right");
        accelerate = Input::GetKey("Up");
        brake = Input::GetKey("Down");
    }
}

// Moves the hips' joint target a fraction of the way each frame, starting from where the last
// frame left it. With leanSpeed 2 and dt 0.02, leaning back covers 0.04 of the gap, or 0.12 under
// throttle. Leaning forward covers 0.03, or 0.06 under throttle, and returning upright covers
// 0.08.
void Motorcycle_Controller::LeanRider(float dt) {
    Vector3 target = hips->targetPosition;
    // Both leans held: back first, then forward, in the same frame.
    if (left) target = Vector3::Lerp(target, leanBackwardTargetPosition, leanSpeed * dt * (accelerate ? 3.0f : 1.0f));
    if (right) target = Vector3::Lerp(target, leanForwardTargetPosition, (accelerate ? leanSpeed * dt : dt) * 1.5f);
    if (!left && !right) {
        if (isAccelerometer) {
            const float tilt = Tilt();
            // Inside the dead zone the goal is the upright pose. The blend factor is the size of
            // the tilt, not a time step, so a reading of 0.5 closes half the gap every frame.
            const Vector3& goal = !TiltLeans()  ? leanNormalTargetPosition
                                  : tilt > 0.0f ? leanForwardTargetPosition
                                                : leanBackwardTargetPosition;
            target = Vector3::Lerp(target, goal, engine::Mathf::Abs(tilt));
        } else {
            target = Vector3::Lerp(target, leanNormalTargetPosition, leanSpeed * dt * 2.0f);
        }
    }
    hips->targetPosition = target;
}

float Motorcycle_Controller::Tilt() const { return Input::acceleration().x; }

bool Motorcycle_Controller::TiltLeans() const { return isAccelerometer && engine::Mathf::Abs(Tilt()) > kTiltDeadZone; }

void Motorcycle_Controller::CountFlips() {
    switch (DetectFlip(Pitch(), flip)) {
        case FlipEvent::Back:
            ++GameManager::instance.get()->back_flips;
            ShowFlipPopup(*backFlip, *frontFlip);
            break;
        case FlipEvent::Front:
            ++GameManager::instance.get()->front_flips;
            ShowFlipPopup(*frontFlip, *backFlip);
            break;
        case FlipEvent::None: break;
    }
}

// The sound sits on the popup itself but the animator on its parent, which both popups share as
// children of the "flip" object.
void Motorcycle_Controller::ShowFlipPopup(engine::GameObject& shown, engine::GameObject& hidden) {
    hidden.SetActive(false);
    shown.SetActive(true);
    Required(shown.GetComponent<engine::AudioSource>(), "the flip popup's sound").Play();
    engine::GameObject& popups = *shown.transform()->parent()->gameObject();
    Required(popups.GetComponent<engine::Animator>(), "the flip popups' animator").SetTrigger("play");
}

}  // namespace game
