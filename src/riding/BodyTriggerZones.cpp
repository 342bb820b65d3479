// What the rider trigger does when it enters a tagged zone.
#include <string>
#include <unordered_map>

#include "analytics/FunnelEvents.h"
#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ConstantVelocityMover.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/CameraShake.h"
#include "level/GameManager.h"
#include "level/objects/EnableSeeSaw.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/BodyTrigger.h"
#include "riding/CrashProcedure.h"
#include "riding/Launches.h"
#include "riding/LevelObjectParts.h"
#include "riding/Motorcycle_Controller.h"
#include "riding/torque.h"

namespace game {

using engine::GameObject;

namespace {

Motorcycle_Controller& Bike() { return *Motorcycle_Controller::instance.get(); }
GameManager& Manager() { return *GameManager::instance.get(); }

// Without a shaking camera in the scene there is nothing to shake.
void Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
    if (auto* shaker = engine::sdk::CameraShake::Instance.get().get())
        shaker->ShakeOnce(magnitude, roughness, fadeIn, fadeOut);
}

engine::MeshRenderer& RendererOf(GameObject& object) {
    return Required(object.GetComponent<engine::MeshRenderer>(), "the renderer of '" + object.name + "'");
}

void EnableTorque(GameObject& spinner) {
    Required(spinner.GetComponent<torque>(), "the spinner of '" + spinner.name + "'").SetEnabled(true);
}

}  // namespace

BodyTrigger::ZoneEffect BodyTrigger::EntryEffect(const std::string& tag) {
    using B = BodyTrigger;
    static const std::unordered_map<std::string, ZoneEffect> effects = {
        {"Complete", &B::Finish},
        {"animatorEnabler", &B::EnableAnimatorZone},
        {"animatorEnabler1", &B::EnableAnimatorAndSeeSaw},
        {"autoStable", &B::AutoStable},
        {"DontFail", &B::DontFail},
        {"TNTExplode", &B::ExplodeTnt},
        {"autoCar", &B::AutoDrive},
        {"punchFromLifter", &B::LaunchFromLifter},
        {"checkFailInHurdle", &B::EnterHurdle},
        {"tube", &B::EnterTube},
        {"tutorial", &B::Tutorial},
        {"rotater", &B::StartSpinners},
        {"rotateroff", &B::DropSpinner},
        {"rotater2", &B::StartFirstSpinner},
        {"rotatenow", &B::EnableFirstChildAnimator},
        {"rigidoff", &B::ReleaseFirstChild},
        {"spikes", &B::EnableOwnAnimator},
        {"heliTakeAway", &B::EnableGrandparentAnimator},
        {"cam", &B::ZoomInZone},
        {"RollingDrums", &B::RollingDrum},
        {"gravity", &B::LowGravity},
        {"beforeHurdle", &B::ApproachHurdle},
        {"stones", &B::Stones},
        {"speedDecreaser", &B::SlowDown},
        // Zones that other components, or the stay and exit handlers, deal with.
        {"SketchFab", &B::Harmless},
        {"boost", &B::Harmless},
        {"Checkpoint", &B::Harmless},
        {"Breakable", &B::Harmless},
        {"fly", &B::Harmless},
        {"flyJungle", &B::Harmless},
        {"left", &B::Harmless},
        {"flyleft", &B::Harmless},
        {"flyDown", &B::Harmless},
        {"right", &B::Harmless},
        {"uperneechay", &B::Harmless},
        {"jump", &B::Harmless},
        {"startEngine", &B::Harmless},
        {"autoRotate", &B::Harmless},
        {"SpeedIncreasor", &B::Harmless},
        {"dirtParticles", &B::Harmless},
        {"Booster", &B::Harmless},
        {"doneJumpLevel2", &B::Harmless},
    };
    const auto it = effects.find(tag);
    return it == effects.end() ? &B::Crash : it->second;
}

bool BodyTrigger::IsHarmlessZone(const std::string& tag) { return EntryEffect(tag) != &BodyTrigger::Crash; }

void BodyTrigger::OnTriggerEnter(engine::Collider& other) {
    GameObject& zone = *other.gameObject();
    (this->*EntryEffect(zone.tag))(zone);
}

void BodyTrigger::EnableAnimatorZone(GameObject& zone) {
    parts::EnableAnimator(zone);
    if (zone.name == "TankAnim") return;
    parts::SetBoxColliderEnabled(zone, false);
    if (zone.GetComponent<engine::ConstantVelocityMover>()) parts::StartMover(zone);
    if (zone.transform()->childCount() > 0 && parts::Child(zone, 0).GetComponent<engine::ConstantVelocityMover>())
        parts::StartMover(parts::Child(zone, 0));
    if (zone.transform()->childCount() >= 2) {
        parts::Child(zone, 1).SetActive(false);
        parts::Child(zone, 2).SetActive(true);
    }
}

void BodyTrigger::EnableAnimatorAndSeeSaw(GameObject& zone) {
    parts::EnableAnimator(zone);
    const int level = Level_Selection::levelindex;
    if (rules::HasSeeSaw(level) && EnableSeeSaw::ins.get()) EnableSeeSaw::ins.get()->EnableSeeSawFunction();
}

void BodyTrigger::AutoStable(GameObject&) {
    Bike().autoStable = true;
    Bike().isStability = true;
}

void BodyTrigger::DontFail(GameObject& zone) { parts::SetBoxColliderEnabled(zone, false); }

void BodyTrigger::ExplodeTnt(GameObject& zone) {
    RendererOf(zone).SetEnabled(false);
    parts::Child(zone, 0).SetActive(true);
    if (zone.name != "multiTNT") return;
    for (int i : {1, 2, 3}) parts::Child(zone, i).SetActive(false);
    parts::Child(zone, 4).SetActive(true);
}

// The bike drives itself along with the camera; the HUD no longer steers it.
void BodyTrigger::AutoDrive(GameObject& zone) {
    constexpr engine::Vector3 kDrive{6.0f, 0.0f, 0.0f};
    parts::StartMover(zone);
    parts::StartMover(*Bike().gameObject(), kDrive);
    parts::StartMover(parts::Child(zone, 3));
    parts::StartMover(parts::Child(zone, 4));
    parts::StartMover(parts::CameraRig(mainCamera), kDrive);
    Bike().forMobile = false;
}

void BodyTrigger::LaunchFromLifter(GameObject& zone) {
    Motorcycle_Controller& bike = Bike();
    Motorcycle_Controller::isControllable = true;
    parts::UnfreezeWheel(*bike.rearWheel);
    ApplyLaunch(*bike.body, LifterLaunch(zone.name));
    parts::StopMover(*lifter);
    parts::StopMover(*bike.gameObject());
    parts::StopMover(parts::CameraRig(mainCamera));
}

// A bike prefab cannot point at the scene's rig, so the level-run controller's one stands in.
void BodyTrigger::EnterHurdle(GameObject& zone) { Manager().hurdleName = zone.name; }

void BodyTrigger::EnterTube(GameObject& zone) {
    engine::MeshRenderer& tube = RendererOf(zone);
    tubeOpeque = tube.material;
    tube.material = RendererOf(*Manager().tubeTransparent).material;
}

void BodyTrigger::Tutorial(GameObject& zone) {
    GameManager& manager = Manager();
    engine::Collider& collider = Required(zone.GetComponent<engine::Collider>(), "the tutorial zone's collider");
    if (zone.name == "brake" || zone.name == "tilt") {
        manager.isTutorialInProgress = true;
        collider.SetEnabled(false);
        manager.tutorialFunction(true);
    } else if (zone.name == "jump") {
        if (rules::SkipsBasicLessons(Level_Selection::levelindex)) {
            Motorcycle_Controller::isAccelerateTurorial = true;
            Motorcycle_Controller::isBrakeTurorial = true;
            Motorcycle_Controller::isLeftRightTurorial = true;
        }
        manager.isTutorialInProgress = true;
        manager.tutorialFunction(true);
        collider.SetEnabled(false);
    }
}

void BodyTrigger::StartSpinners(GameObject& zone) {
    for (engine::Transform* child : zone.transform()->children()) EnableTorque(*child->gameObject());
    parts::SetBoxColliderEnabled(zone, false);
    Shake(1.0f, 3.0f, 0.0f, 5.0f);
}

// The spinner stops and falls free.
void BodyTrigger::DropSpinner(GameObject& zone) {
    GameObject& spinner = parts::Child(parts::Parent(zone), 0);
    engine::Rigidbody& body = Required(spinner.GetComponent<engine::Rigidbody>(), "the spinner's body");
    body.isKinematic = true;
    Required(spinner.GetComponent<torque>(), "the spinner's torque").SetEnabled(false);
    body.isKinematic = false;
}

void BodyTrigger::StartFirstSpinner(GameObject& zone) { EnableTorque(parts::Child(zone, 0)); }

void BodyTrigger::EnableFirstChildAnimator(GameObject& zone) { parts::EnableAnimator(parts::Child(zone, 0)); }

void BodyTrigger::ReleaseFirstChild(GameObject& zone) {
    Required(parts::Child(zone, 0).GetComponent<engine::Rigidbody>(), "the body of the zone's first child")
        .isKinematic = false;
}

void BodyTrigger::EnableOwnAnimator(GameObject& zone) { parts::EnableAnimator(zone); }

void BodyTrigger::EnableGrandparentAnimator(GameObject& zone) {
    parts::EnableAnimator(parts::Parent(parts::Parent(zone)));
}

void BodyTrigger::RollingDrum(GameObject& zone) { parts::PlaySoundIfAny(zone); }

void BodyTrigger::LowGravity(GameObject&) { engine::Physics::SetGravity({0.0f, -5.0f, 0.0f}); }

void BodyTrigger::ApproachHurdle(GameObject& zone) {
    FunnelEvents::HurdleApproached(Level_Selection::levelindex, zone.name);
}

// A rock fall: heavy, pushed down hard.
void BodyTrigger::Stones(GameObject& zone) {
    parts::SetBoxColliderEnabled(zone, false);
    Shake(1.0f, 2.0f, 0.0f, 5.0f);
    if (zone.GetComponent<engine::Rigidbody>()) return;
    parts::BodyOf(zone, 1000.0f).AddForce({0.0f, -10000.0f, 0.0f}, engine::ForceMode::Impulse);
}

void BodyTrigger::SlowDown(GameObject&) { Bike().islowSpeed = true; }

void BodyTrigger::Harmless(GameObject&) {}

void BodyTrigger::Crash(GameObject& zone) {
    if (CrashProcedure::Run(CrashProcedure::Detector::riderTrigger, *gameObject()))
        engine::Debug::Log("Crash: the rider touched '" + zone.name + "' (" + zone.tag + ")");
}

}  // namespace game
