#include "riding/CrashProcedure.h"

#include <functional>
#include <string>

#include "analytics/FunnelEvents.h"
#include "cameras/SmoothFollow.h"
#include "common/Guarded.h"
#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/BodyTrigger.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::GameObject;
using Detector = CrashProcedure::Detector;

namespace {

void Step(const char* what, const std::function<void()>& step) { Guarded(std::string("Crash, ") + what, step); }

GameManager& Manager() { return *GameManager::instance.get(); }
Motorcycle_Controller& Bike() { return *Motorcycle_Controller::instance.get(); }

void ShowWreck() {
    BodyTrigger& rider = *BodyTrigger::ins.get();
    rider.fire->SetActive(true);
    for (const auto& wreck : rider.deadBikes) wreck->SetActive(true);
    for (const auto& intact : rider.bikes) intact->SetActive(false);
}

// Joints already gone (a part broken off earlier) are passed over.
void TearRiderOff() {
    const Motorcycle_Controller& bike = Bike();
    const engine::Ref<engine::Joint> joints[] = {bike.leftHand, bike.rightHand, bike.leftFoot, bike.rightFoot,
                                                 bike.hips};
    for (const auto& joint : joints) {
        if (!joint) continue;
        joint->SetEnabled(false);  // frees the bodies at once, not at the end of the frame
        engine::Destroy(joint.get());
    }
}

void LetBikeAndRiderCollide() {
    const int bike = engine::LayerMask::NameToLayer("Motorcycle"), rider = engine::LayerMask::NameToLayer("Ragdoll");
    if (bike < 0 || rider < 0)
        throw engine::NullReferenceError("the layers \"Motorcycle\" and \"Ragdoll\" are missing");
    engine::Physics::IgnoreLayerCollision(bike, rider, false);
}

void FreeBikeParts() {
    const Motorcycle_Controller& bike = Bike();
    for (const auto* part : {&bike.body, &bike.frontFork, &bike.frontWheel, &bike.rearFork, &bike.rearWheel})
        if (*part) (*part)->constraints = engine::RigidbodyConstraints::None;
}

void TakeControlAway() {
    Motorcycle_Controller::isControllable = false;
    Motorcycle_Controller::crashed = true;
    Manager().HUDPanel->SetActive(false);
}

void HandOverToLevelRun() {
    if (rules::FailsDirectly(Level_Selection::levelindex))
        Manager().CheckLevelFail();
    else
        Manager().WaitForSeondsssFail();
}

void FilmTheExplosion(Detector detector) {
    if (detector == Detector::riderTrigger) {
        GameObject* explosion = GameObject::Find("MobileExplosion7");
        engine::Camera* camera = engine::Camera::main();
        if (!explosion || !camera) return;
        Required(camera->GetComponentInParent<SmoothFollow>(), "the main camera's follow camera").target =
            explosion->transform();
    } else if (detector == Detector::riderBody) {
        Required(Manager().mainCamera->GetComponent<SmoothFollow>(), "the camera rig's follow camera").target =
            Bike().explosion->transform();
    }
}

}  // namespace

bool CrashProcedure::Run(Detector detector, GameObject& detecting) {
    if (Motorcycle_Controller::crash) return false;
    if (detector == Detector::riderBody) {
        Step("hiding the HUD", [] { Manager().HUDPanel->SetActive(false); });
        Step("the rider's collider", [&] {
            if (auto* box = detecting.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
        });
    }
    Step("the fail events", [] {
        const GameManager* manager = GameManager::instance.get().get();
        FunnelEvents::Failed(Level_Selection::levelindex, GameManager::cp, manager ? manager->hurdleName : "");
    });
    Motorcycle_Controller::crash = true;
    Step("stopping the clock", [] { Manager().isCompleted = true; });
    if (detector != Detector::riderBody)
        Step("detaching the detector", [&] { detecting.transform()->SetParent(nullptr); });
    Step("the wreck", ShowWreck);
    Step("the rider's joints", TearRiderOff);
    Step("the layers", LetBikeAndRiderCollide);
    Step("the motion locks", FreeBikeParts);
    Step("the controls", TakeControlAway);
    Step("the level-run hand-over", HandOverToLevelRun);
    Step("the camera", [&] { FilmTheExplosion(detector); });
    return true;
}

}  // namespace game
