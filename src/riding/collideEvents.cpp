// What the wheels do to the scripted objects they meet.
#include "cameras/SmoothFollow.h"
#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "level/GameManager.h"
#include "level/tutorials/checkTrigger.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/CrashProcedure.h"
#include "riding/Launches.h"
#include "riding/LevelObjectParts.h"
#include "riding/Motorcycle_Controller.h"
#include "riding/collide.h"

namespace game {

using engine::GameObject;
using RC = engine::RigidbodyConstraints;

namespace {

Motorcycle_Controller& Bike() { return *Motorcycle_Controller::instance.get(); }

constexpr float kPadRearmSeconds = 1.5f;
constexpr engine::Vector3 kLiftSpeed{0.0f, 20.0f, 0.0f};

}  // namespace

void collide::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider& otherCollider = *collision.collider;
    GameObject& other = *otherCollider.gameObject();
    if (other.CompareTag("punch")) {
        Punch(other, otherCollider);
    } else if (other.CompareTag("lifter")) {
        if (isFront() && !isCollidedWithRamps) BoardLift(other);
    } else if (other.CompareTag("failWithWheels")) {
        Crash();
    } else if (other.CompareTag("jumpingBall")) {
        Motorcycle_Controller& bike = Bike();
        bike.body->SetVelocity(engine::Vector3::zero());
        bike.rearWheel->SetAngularVelocity(engine::Vector3::zero());
        bike.body->AddForce({50.0f, 150.0f, 0.0f}, engine::ForceMode::Impulse);
    } else if (other.CompareTag("DontFail")) {
        parts::SetBoxColliderEnabled(other, false);
        parts::PlaySoundIfAny(other);
    } else if (other.CompareTag("RollingDrums")) {
        parts::PlaySoundIfAny(other);
    } else if (parts::Contains(other.name, "Gear")) {  // NOLINT(bugprone-branch-clone): a name rule, after every tag
        Crash();
    }
}

void collide::Punch(GameObject& pad, engine::Collider& padCollider) {
    parts::EnableAnimatorIfAny(pad);
    Motorcycle_Controller& bike = Bike();
    bike.CallingStablePoint();
    const int level = Level_Selection::levelindex;
    ApplyLaunch(*bike.body, PunchLaunch(level));
    if (rules::PunchJumpIsOnRails(level)) {
        for (const auto* part : {&bike.body, &bike.rearFork, &bike.frontFork})
            (*part)->constraints |= RC::FreezeRotation;
        pad.tag = "Untagged";
    }
    padCollider.SetEnabled(false);
    StartCoroutine(RearmPunch(&pad, &padCollider));
}

engine::Routine collide::RearmPunch(engine::Ref<GameObject> pad, engine::Ref<engine::Collider> padCollider) {
    co_await engine::WaitForSeconds{kPadRearmSeconds};
    GameObject& padAnimation = parts::Child(parts::Parent(*pad), 1);
    Required(padAnimation.GetComponent<engine::Animator>(), "the pad's animator").SetEnabled(false);
    padCollider->SetEnabled(true);
}

void collide::BoardLift(GameObject& lift) {
    Motorcycle_Controller::isControllable = false;
    parts::FreezeWheel(*Bike().rearWheel);
    parts::StartMover(lift);
    parts::StartMover(parts::Parent(*gameObject()), kLiftSpeed);
    parts::StartMover(parts::CameraRig(cameraSmooth), kLiftSpeed);
    isCollidedWithRamps = true;
}

void collide::Crash() { CrashProcedure::Run(CrashProcedure::Detector::wheel, *gameObject()); }

void collide::OnTriggerEnter(engine::Collider& other) {
    GameObject& zone = *other.gameObject();
    if (zone.CompareTag("failWithWheels")) {
        Crash();
    } else if (zone.CompareTag("dirtParticles")) {
        Motorcycle_Controller& bike = Bike();
        if (!bike.engineStart->isPlaying()) bike.engineStart->Play();
        bike.dirt->Play();
        bike.StopDrt();
    } else if (zone.CompareTag("doneJumpLevel2")) {
        LandFromTheLaunch();
    } else if (zone.CompareTag("breakWithWeals")) {
        Motorcycle_Controller::isControllable = false;
        parts::FreezeWheel(*Bike().rearWheel);
    } else if (zone.CompareTag("isAutoBoostRevive") && GameManager::isRespawn) {
        if (zone.name == "enter")
            Bike().isBoostRespawn = true;
        else if (zone.name == "exit")
            Bike().isBoostRespawn = false;
    }
}

void collide::OnTriggerExit(engine::Collider& other) {
    GameObject& zone = *other.gameObject();
    if (isRear() && zone.CompareTag("Breakable"))
        BreakLoose(zone);
    else if (isRear() && zone.CompareTag("heliTakeAway"))
        LeaveWithTheHelicopter(zone);
    else if (zone.CompareTag("Sack"))
        parts::EnableAnimator(zone);
}

// The level-2 launch is over: the bike may turn again, the rig follows it and the launch stays off.
void collide::LandFromTheLaunch() {
    Motorcycle_Controller& rider = Bike();
    for (const auto* part : {&rider.body, &rider.rearFork, &rider.frontFork})
        (*part)->constraints &= ~RC::FreezeRotationZ;
    GameObject& rig = parts::CameraRig(cameraSmooth);
    Required(rig.GetComponent<SmoothFollow>(), "the rig's follow camera").target =
        bike ? bike->transform() : rider.body->transform();
    Required(rig.GetComponent<engine::Animator>(), "the rig's animator").SetEnabled(true);
    if (auto* launch = checkTrigger ? checkTrigger->GetComponent<game::checkTrigger>()
                                    : engine::FindObjectOfType<game::checkTrigger>())
        launch->SetEnabled(false);
    Invoke("switchCamAfterFeweSec", 0.1f);
}

void collide::BreakLoose(GameObject& crate) {
    parts::BodyOf(crate, 1000.0f);
    engine::Destroy(&crate, 2.0f);
}

void collide::LeaveWithTheHelicopter(GameObject& zone) {
    GameManager& manager = *GameManager::instance.get();
    manager.DisableControlLevel11();
    Required(zone.GetComponent<engine::BoxCollider>(), "the pick-up's box collider").isTrigger = false;
    parts::EnableAnimator(parts::Parent(parts::Parent(zone)));
    Bike().FalseEveryButton();
    manager.DisableControlLevel11();
}

}  // namespace game
