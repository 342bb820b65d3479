/*
 * Prepares the bike for a run and holds the actions that can be called on it by name, such as body
 * presets, short control pauses and effects. Start resets the shared static flags, sets up
 * collisions and wheel limits, then places the progress markers and applies the normal body
 * preset. Delayed actions go through Invoke, which finds its target by a string. Pitch and
 * SetBodyRotationToward serve the frame and physics code as well.
 */
#include "riding/Motorcycle_Controller.h"

#include "common/Required.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "level/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Rigidbody;
using RC = engine::RigidbodyConstraints;

// One copy is shared by every bike and outlives each of them, so Start must set them again. It
// resets all of these except score.
engine::Static<engine::Ref<Motorcycle_Controller>> Motorcycle_Controller::instance{nullptr};
engine::Static<bool> Motorcycle_Controller::crash{false};
engine::Static<bool> Motorcycle_Controller::crashed{false};
engine::Static<bool> Motorcycle_Controller::isControllable{true};
engine::Static<bool> Motorcycle_Controller::isAccelerateTurorial{false};
engine::Static<bool> Motorcycle_Controller::isBrakeTurorial{false};
engine::Static<bool> Motorcycle_Controller::isLeftRightTurorial{false};
engine::Static<bool> Motorcycle_Controller::isJumpTurorial{false};
engine::Static<int> Motorcycle_Controller::score{0};

ENGINE_REGISTER_COMPONENT(Motorcycle_Controller, engine::Behaviour) {
    using M = Motorcycle_Controller;
    // These strings are the names the fields are known by outside the code. Fields left out, such
    // as inAir, accelerate and flip, hold the state of the current run.
    t.field("forMobile", &M::forMobile);
    t.field("engineStart", &M::engineStart);
    t.field("isBoost", &M::isBoost);
    t.field("islowSpeed", &M::islowSpeed);
    t.field("isBoostRespawn", &M::isBoostRespawn);
    t.field("isBooster", &M::isBooster);
    t.field("frontForkJoint", &M::frontForkJoint);
    t.field("body", &M::body);
    t.field("frontFork", &M::frontFork);
    t.field("rearFork", &M::rearFork);
    t.field("frontWheel", &M::frontWheel);
    t.field("rearWheel", &M::rearWheel);
    t.field("isStability", &M::isStability);
    t.field("speed", &M::speed);
    t.field("groundedWeightFactor", &M::groundedWeightFactor);
    t.field("inAirRotationSpeed", &M::inAirRotationSpeed);
    t.field("wheelieStrength", &M::wheelieStrength);
    t.field("leftHand", &M::leftHand);
    t.field("rightHand", &M::rightHand);
    t.field("leftFoot", &M::leftFoot);
    t.field("rightFoot", &M::rightFoot);
    t.field("hips", &M::hips);
    t.field("leanBackwardTargetPosition", &M::leanBackwardTargetPosition);
    t.field("leanForwardTargetPosition", &M::leanForwardTargetPosition);
    t.field("leanNormalTargetPosition", &M::leanNormalTargetPosition);
    t.field("leanSpeed", &M::leanSpeed);
    t.field("dirt", &M::dirt);
    t.field("exhaust", &M::exhaust);
    t.field("exhaustIdle", &M::exhaustIdle);
    t.field("autoLeft", &M::autoLeft);
    t.field("autoStable", &M::autoStable);
    t.field("isAccelerometer", &M::isAccelerometer);
    t.field("fireObject", &M::fireObject);
    t.field("explosion", &M::explosion);
    t.field("engineIdle", &M::engineIdle);
    // The Invoke calls below use the strings stablePoint222, stablePointDis, Fffff and StopDirt,
    // so renaming one of these methods means changing its string there too.
    t.method("NormalEverything", &M::NormalEverything);
    t.method("MoveeeBikeeeOnBlock", &M::MoveeeBikeeeOnBlock);
    t.method("StopBikeeeOnBlock", &M::StopBikeeeOnBlock);
    t.method("StopInChinesesHurdles", &M::StopInChinesesHurdles);
    t.method("StopInFinishLevel33", &M::StopInFinishLevel33);
    t.method("stablePoint", &M::stablePoint);
    t.method("CallingStablePoint", &M::CallingStablePoint);
    t.method("stablePoint222", &M::stablePoint222);
    t.method("stablePointDis", &M::stablePointDis);
    t.method("FalseEveryButton", &M::FalseEveryButton);
    t.method("Fffff", &M::Fffff);
    t.method("PlayEngineStart", &M::PlayEngineStart);
    t.method("StopDrt", &M::StopDrt);
    t.method("StopDirt", &M::StopDirt);
    t.method("OnFailAndCompleteHideExaust", &M::OnFailAndCompleteHideExaust);
    t.method("currentControl", &M::currentControl);
}

namespace {

engine::Collider& ColliderOf(const engine::Ref<Rigidbody>& part, const char* what) {
    return Required(part->GetComponent<engine::Collider>(), what);
}

// An unknown layer comes back as a negative number; stopping here names the missing layer before
// that number reaches the collision matrix.
int LayerNamed(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0) throw engine::NullReferenceError(std::string("the physics layer \"") + name + "\" is missing");
    return layer;
}

// Constraints are left alone, so a preset that needs its own must set them itself.
void SetBody(Rigidbody& body, float mass, float drag, float angularDrag) {
    body.mass = mass;
    body.drag = drag;
    body.angularDrag = angularDrag;
}

}  // namespace

void Motorcycle_Controller::Start() {
    instance = this;
    isControllable = true;
    isAccelerateTurorial = false;
    isBrakeTurorial = false;
    isLeftRightTurorial = false;
    isJumpTurorial = false;
    // If these stayed set from an earlier crash, Update and FixedUpdate would return at once and
    // the new bike would not move.
    crash = false;
    crashed = false;
    is_OverrideControlsLevel9 = false;
    is_OverrideControlPunch = false;

    // The order of the children matters: the first is the back flip popup, the second the front
    // flip popup.
    const engine::Transform& popups = *Required(GameObject::Find("flip"), "the object named \"flip\"").transform();
    backFlip = popups.GetChild(0)->gameObject();
    frontFlip = popups.GetChild(1)->gameObject();

    engine::Collider& bodyCollider = ColliderOf(body, "the body's collider");
    // These pairs are ignored whatever layers the colliders are on; the layer rules below cover
    // the rider's ragdoll and the remaining bike parts.
    engine::Physics::IgnoreCollision(ColliderOf(frontWheel, "the front wheel's collider"), bodyCollider);
    engine::Physics::IgnoreCollision(ColliderOf(rearWheel, "the rear wheel's collider"), bodyCollider);
    const int bikeLayer = LayerNamed("Motorcycle");
    engine::Physics::IgnoreLayerCollision(bikeLayer, LayerNamed("Ragdoll"));
    engine::Physics::IgnoreLayerCollision(bikeLayer, bikeLayer);

    // May be null; Update checks it before setting the engine pitch.
    audioSource = body->GetComponent<engine::AudioSource>();
    // Speed is the wheels' spin limit in radians per second, and Update also divides by it when
    // working out the engine pitch, so it must not be zero.
    rearWheel->maxAngularVelocity = speed;
    frontWheel->maxAngularVelocity = speed;

    // Must happen before the first Update, which measures progress against the finish object found
    // here.
    PlaceProgressMarkers();
    NormalEverything();
}

void Motorcycle_Controller::NormalEverything() {
    SetBody(*body, 2.0f, 1.0f, 2.0f);
    body->constraints = RC::FreezePositionZ | RC::FreezeRotationX | RC::FreezeRotationY;
}

// Differs from the normal preset only in its angular drag, 2.5 instead of 2, and keeps the
// constraints in force.
void Motorcycle_Controller::MoveeeBikeeeOnBlock() { SetBody(*body, 2.0f, 1.0f, 2.5f); }

// Mass and drag are five times the normal preset's. The throttle pushes as an acceleration, which
// ignores mass, so it is the drag that holds back forward motion.
void Motorcycle_Controller::StopBikeeeOnBlock() { SetBody(*body, 10.0f, 5.0f, 5.0f); }

void Motorcycle_Controller::StopInChinesesHurdles() {
    // Only vertical movement is left.
    SetBody(*body, 2.0f, 1.0f, 2.0f);
    body->constraints = RC::FreezePositionX | RC::FreezePositionZ | RC::FreezeRotation;
}

void Motorcycle_Controller::StopInFinishLevel33() { StopInChinesesHurdles(); }

// One call closes only part of the angle, 0.3 of it at a frame time of 0.02, so holding the bike
// level takes a call every frame.
void Motorcycle_Controller::stablePoint() { SetBodyRotationToward(5.0f, 15.0f * engine::Time::deltaTime()); }

// Opens a three second window, from 0.1 to 3.1 s after the call. While it is open,
// ApplyAttitudeAssists turns the bike toward 5 degrees, but only in the air and with no lean held.
void Motorcycle_Controller::CallingStablePoint() {
    Invoke("stablePoint222", 0.1f);
    Invoke("stablePointDis", 3.1f);
}

void Motorcycle_Controller::stablePoint222() { is_OverrideControlPunch = true; }

void Motorcycle_Controller::stablePointDis() { is_OverrideControlPunch = false; }

// The brake button stays unusable for half a second, until Fffff enables it again.
void Motorcycle_Controller::FalseEveryButton() {
    brake = false;
    Required(GameManager::instance.get()->brakeButton->GetComponent<engine::Button>(), "the brake button's Button")
        .interactable = false;
    accelerate = false;
    Invoke("Fffff", 0.5f);
}

// Clears the leans as well as throttle and brake, then gives the bike a single nudge toward 5
// degrees.
void Motorcycle_Controller::Fffff() {
    accelerate = false;
    brake = false;
    left = false;
    right = false;
    Required(GameManager::instance.get()->brakeButton->GetComponent<engine::Button>(), "the brake button's Button")
        .interactable = true;
    SetBodyRotationToward(5.0f, 15.0f * engine::Time::deltaTime());
}

// ApplyThrottle calls this right after starting the dirt, and the delayed StopDirt is what ends
// that burst after 0.3 s. With the throttle closed nothing is scheduled. A start sound already
// playing is not restarted.
void Motorcycle_Controller::PlayEngineStart() {
    if (!accelerate) return;
    if (!engineStart->isPlaying()) engineStart->Play();
    Invoke("StopDirt", 0.3f);
}

void Motorcycle_Controller::StopDrt() { Invoke("StopDirt", 0.3f); }

void Motorcycle_Controller::StopDirt() { dirt->Stop(); }

// Update can show the exhaust again unless the bike has crashed or BodyTrigger::finish is set.
void Motorcycle_Controller::OnFailAndCompleteHideExaust() {
    exhaust->Stop();
    exhaust->gameObject()->SetActive(false);
}

// The lean buttons are shown only in the button scheme; isAccelerometer also switches the tilt
// branches of LeanRider and ApplyLeanTorques.
void Motorcycle_Controller::currentControl() {
    isAccelerometer = engine::PlayerPrefs::GetInt("control") != 0;
    GameManager::instance.get()->leftRightButton->SetActive(!isAccelerometer);
}

// The angle is in degrees from 0 to 360, not signed: a nose 10 degrees down reads 350.
// LevelInAir's ranges depend on this.
float Motorcycle_Controller::Pitch() const { return body->transform()->eulerAngles().z; }

// Factor is the share of the remaining turn made in this call: from 45 degrees, a target of 5 and
// a factor of 0.4 give about 29. X and Y head for zero too, so any sideways tilt is also reduced.
void Motorcycle_Controller::SetBodyRotationToward(float degreesAboutZ, float factor) {
    body->SetRotation(Quaternion::Lerp(body->rotation(), Quaternion::Euler(0.0f, 0.0f, degreesAboutZ), factor));
}

}  // namespace game
