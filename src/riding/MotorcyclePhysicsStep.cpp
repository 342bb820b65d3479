// The bike's work on every physics step, in its fixed order.
#include "common/LevelRules.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/Motorcycle_Controller.h"
#include "riding/WheelieBands.h"

namespace game {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;
using RC = engine::RigidbodyConstraints;

namespace {

// The probe lengths differ, so the front wheel counts as grounded at up to three times the rear
// wheel's distance.
constexpr float kFrontProbeLength = 1.5f;
constexpr float kRearProbeLength = 0.5f;

Vector3 ZTorque(float t) { return {0.0f, 0.0f, t}; }

// Unfreezing lets the part turn in the side view again; it stays upright to the view as the bike's
// prefab holds it.
void FreezeRotation(Rigidbody& part, bool frozen) {
    if (frozen)
        part.constraints |= RC::FreezeRotation;
    else
        part.constraints &= ~RC::FreezeRotationZ;
}

// The first flag set wins: low speed overrides the respawn boost, which overrides the ordinary
// boost. ApplyThrottle multiplies the result by 1.1, so the plain 80 pushes with 88.
float ThrottleAcceleration(const Motorcycle_Controller& bike) {
    if (bike.islowSpeed) return 15.0f;
    if (bike.isBoostRespawn) return 94.0f;
    if (bike.isBoost) return rules::HasGentleBoost(Level_Selection::levelindex) ? 80.0f : 160.0f;
    return 80.0f;
}

// Negative torque about Z rolls the wheel forward along +X. The booster is tested before low speed
// here, unlike in ThrottleAcceleration. At dt 0.02 the three results are -260, -2 and -24.
float DriveTorque(const Motorcycle_Controller& bike, float dt) {
    if (bike.isBooster) return -13000.0f * dt;
    if (bike.islowSpeed) return -100.0f * dt;
    return -1200.0f * dt;
}

}  // namespace

// Attitude help and balancing come before the isControllable check, so a bike whose controls are
// taken away still steadies itself but gets no throttle, brake or lean torque. A crashed bike gets
// none of it.
void Motorcycle_Controller::FixedUpdate() {
    if (crashed) return;
    const float dt = engine::Time::fixedDeltaTime();
    ApplyAttitudeAssists(dt);

    _is_front_wheel_on_ground = check_front_wheel_hit();
    _is_rear_wheel_on_ground = check_rear_wheel_hit();
    // With both wheels down no balancing is needed. Otherwise inAir, a flag separate from these
    // probes, chooses between levelling and wheelie control.
    if (!(_is_front_wheel_on_ground && _is_rear_wheel_on_ground)) {
        const float theta = Pitch();
        if (inAir) {
            if (!left && !right && isStability) LevelInAir(theta, dt);
        } else if (!left && !right && !_is_front_wheel_on_ground) {
            RegulateWheelie(theta, dt);
        }
    }

    if (!isControllable) return;
    ApplyThrottle(dt);
    ApplyBrake();
    // Runs before the lean torques because it decides whether the body is free to turn about Z in
    // this step.
    LockBodyRotation();
    ApplyLeanTorques(dt);
}

// Any held lean cancels the help, so the rider keeps authority. At dt 0.02 the factors are 0.4 and
// 0.5; with both overrides on in the air they apply in turn, leaving about 0.6 * 0.5 = 0.3 of the
// angle to 5 degrees.
void Motorcycle_Controller::ApplyAttitudeAssists(float dt) {
    if (left || right) return;
    if (is_OverrideControlsLevel9) SetBodyRotationToward(5.0f, 20.0f * dt);
    if (inAir && is_OverrideControlPunch) SetBodyRotationToward(5.0f, 25.0f * dt);
}

// The ray follows the body's own down direction, not the world's, so the probe turns with the
// bike. Both wheel probes write to the same hit, and the rear one runs last.
bool Motorcycle_Controller::check_front_wheel_hit() {
    return engine::Physics::Raycast(frontWheel->position(), -body->transform()->up(), hit, kFrontProbeLength,
                                    engine::Physics::AllLayers);
}

bool Motorcycle_Controller::check_rear_wheel_hit() {
    return engine::Physics::Raycast(rearWheel->position(), -body->transform()->up(), hit, kRearProbeLength,
                                    engine::Physics::AllLayers);
}

// Angles run from 0 to 360, so a nose pointing slightly down reads just below 360. A nose up to 30
// degrees high is pushed down, and one up to 60 degrees low is pushed up. With the default factors
// and dt 0.02 those torques are -210 and 14; between 30 and 300 degrees there is none.
void Motorcycle_Controller::LevelInAir(float theta, float dt) {
    if (theta >= 0.0f && theta <= 30.0f)
        body->AddTorque(ZTorque(-groundedWeightFactor * wheelieStrength * 35.0f * dt));
    else if (theta >= 300.0f && theta < 360.0f)
        body->AddTorque(ZTorque(groundedWeightFactor * 35.0f * dt));
}

// wheeeleeee carries over between steps, so the counter-torque builds up gradually toward the
// band's target instead of jumping when the angle enters a new band. Outside every band it fades
// toward zero and no torque is added.
void Motorcycle_Controller::RegulateWheelie(float theta, float dt) {
    const std::optional<WheelieBand> band = WheelieBandFor(theta);
    if (!band) {
        wheeeleeee = engine::Mathf::Lerp(wheeeleeee, 0.0f, dt);
        return;
    }
    wheeeleeee = engine::Mathf::Lerp(wheeeleeee, band->target, band->rate * dt);
    const float throttle = accelerate ? band->throttleFactor : 1.0f;
    body->AddTorque(ZTorque(-groundedWeightFactor * wheeeleeee * throttle * dt));
}

void Motorcycle_Controller::ApplyThrottle(float dt) {
    if (!accelerate) {
        // The counter drops by one a step, so a full 110 lasts 2.2 s at a 0.02 s step. The idle
        // pitch sinks only while it runs.
        if (speeXS > 0.0f) {
            speeXS -= 1.0f;
            if (engineIdle->pitch > 1.0f) engineIdle->pitch -= 0.01f;
        }
        accelerated = false;
        return;
    }
    // A wheel frozen by the brake must turn before it can drive. ApplyBrake runs afterwards, so
    // with both controls held the rear wheel ends the step frozen again.
    FreezeRotation(*rearWheel, false);
    FreezeRotation(*frontWheel, false);
    body->AddForce({1.1f * ThrottleAcceleration(*this), 0.0f, 0.0f}, ForceMode::Acceleration);
    if (!accelerated) {
        // Launch effects, once per opening of the throttle.
        dirt->Play();
        StartCoroutine(call_again());
        PlayEngineStart();
        // Cleared only when the throttle closes; without it, every step would start another
        // call_again.
        accelerated = true;
    }
    if (speeXS < 110.0f) speeXS += 1.0f;
    if (engineIdle->pitch < 1.75f && !inAir) engineIdle->pitch += 0.01f;
    rearWheel->AddTorque(ZTorque(DriveTorque(*this, dt)));
}

// Progress gains dt / 0.4 a frame and the loop ends once it passes 0.4, hence 0.4 * 0.4 = 0.16 s.
// At dt 0.03 each frame adds 0.075, giving six pushes; higher frame rates give more. The first
// push comes before any check.
engine::Routine Motorcycle_Controller::call_again() {
    float progress = 0.0f;
    do {
        body->AddForce({-120.0f, 0.0f, 0.0f}, ForceMode::Acceleration);
        progress += engine::Time::deltaTime() / 0.4f;
        co_await engine::NextFrame{};
    } while (progress <= 0.4f);
}

// Braking locks the rear wheel, raises its mass from 2 to 80 and softens the fork from 900 to 500.
// Every step without the brake restores the released values, so a change made to them elsewhere
// does not last.
void Motorcycle_Controller::ApplyBrake() {
    if (brake) {
        speeXS = 0.0f;
        engineIdle->pitch = 1.0f;
        // Leaning forward keeps the fork as it is, so the nose can be pressed down.
        if (!right) frontForkJoint->linearLimitSpring.spring = 500.0f;
        FreezeRotation(*rearWheel, true);
        rearWheel->mass = 80.0f;
        return;
    }
    rearWheel->mass = 2.0f;
    frontWheel->mass = 2.0f;
    frontForkJoint->linearLimitSpring.spring = 900.0f;
    FreezeRotation(*rearWheel, false);
    FreezeRotation(*frontWheel, false);
}

void Motorcycle_Controller::LockBodyRotation() {
    const RC turnAboutZOnly = RC::FreezeRotationX | RC::FreezeRotationY;
    if (!inAir) {
        body->constraints = turnAboutZOnly;
        return;
    }
    // A tilt past its dead zone is a lean too, or the tilt scheme could never turn in the air.
    if (left || right || autoLeft || autoStable || TiltLeans())
        body->constraints = turnAboutZOnly;
    else
        FreezeRotation(*body, true);  // the bike keeps its take-off attitude
    // Only reached in the air, where ApplyThrottle does not raise the pitch: it falls from 1.75 to
    // 1 in about 15 steps.
    if (engineIdle->pitch > 1.0f) engineIdle->pitch -= 0.05f;
}

// Leaning back wins when both leans are held, and buttons win over tilt. Positive torque lifts the
// nose. With the default factors and dt 0.02, leaning back gives 435 in the air and 60 on the
// ground; leaning forward gives -396 and -792.
void Motorcycle_Controller::ApplyLeanTorques(float dt) {
    if (left || autoLeft) {
        body->AddTorque(ZTorque((inAir ? inAirRotationSpeed * 145.0f : groundedWeightFactor * 150.0f) * dt));
    } else if (right) {
        if (inAir) {
            body->AddTorque(ZTorque(-inAirRotationSpeed * 132.0f * dt));
        } else {
            frontWheel->AddTorque(ZTorque(6.0f * dt), ForceMode::Impulse);
            body->AddTorque(ZTorque(-groundedWeightFactor * wheelieStrength * 132.0f * dt));
        }
    } else if (isAccelerometer) {
        const float tilt = Tilt();
        if (inAir) {
            body->AddTorque(ZTorque(-tilt * inAirRotationSpeed * 240.0f * dt));
            body->SetAngularVelocity(Vector3::zero());
        } else {
            if (tilt < 0.0f) frontWheel->AddTorque(ZTorque(20.0f * tilt * dt), ForceMode::Impulse);
            body->AddTorque(ZTorque(-tilt * groundedWeightFactor * wheelieStrength * 100.0f * dt));
        }
    }
}

}  // namespace game
