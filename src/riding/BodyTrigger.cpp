/*
 * Prepares the rider's trigger for a run and carries out the run's end. Start clears the finish
 * flag and publishes this instance; Finish schedules the completion, brakes the bike and hands the
 * finish effects and camera place to GameManager; complete then closes the level and reports it.
 * The work goes through the shared GameManager and Motorcycle_Controller instances, which must
 * exist by the time these methods run.
 */
#include "riding/BodyTrigger.h"

#include "analytics/FunnelEvents.h"
#include "common/Guarded.h"
#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/LevelObjectParts.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::GameObject;

engine::Static<bool> BodyTrigger::finish{false};
engine::Static<engine::Ref<BodyTrigger>> BodyTrigger::ins{nullptr};

ENGINE_REGISTER_COMPONENT(BodyTrigger, engine::Behaviour) {
    using B = BodyTrigger;
    t.field("MainCameraaLayers", &B::MainCameraaLayers);
    t.field("tubeOpeque", &B::tubeOpeque);
    t.field("FireWork", &B::FireWork);
    t.field("bikes", &B::bikes);
    t.field("deadBikes", &B::deadBikes);
    t.field("fire", &B::fire);
    t.required("nos", &B::nos);
    t.required("airParticles", &B::airParticles);
    t.field("mainCamera", &B::mainCamera);
    t.field("lifter", &B::lifter);
    t.field("a", &B::a);
    t.method("Level8DownTraining", &B::Level8DownTraining);
    t.method("NormilizeWait", &B::NormilizeWait);
    t.method("stopsss", &B::stopsss);
    t.method("Fail", &B::Fail);
    // Finish schedules this method by its text name, so the two strings have to stay the same.
    t.method("complete", &B::complete);
    t.method("ZoomIn", &B::ZoomIn);
    t.method("ZoomInMed", &B::ZoomInMed);
    t.method("ZoomInBig", &B::ZoomInBig);
    t.method("ZoomOut", &B::ZoomOut);
    t.method("ZoomOutMed", &B::ZoomOutMed);
    t.method("ZoomOutBig", &B::ZoomOutBig);
}

namespace {

constexpr float kCompletionDelay = 4.0f;

}  // namespace

void BodyTrigger::Awake() {
    if (MainCameraaLayers) return;
    // Only a fallback for an animator that was not assigned; with no such camera the reference
    // stays unset.
    if (GameObject* camera = GameObject::Find("Main Camera"))
        MainCameraaLayers = camera->GetComponent<engine::Animator>();
}

void BodyTrigger::Start() {
    // Static, so it would otherwise carry the last run's finish into this one.
    finish = false;
    ins = this;
    engine::Collider& own = Required(GetComponent<engine::Collider>(), "the rider trigger's collider");
    engine::Collider& body = Required(parts::Parent(*gameObject()).GetComponent<engine::Collider>(),
                                      "the collider of the rider trigger's parent");
    // The trigger sits on the parent's body; without this their contact could count as the rider
    // touching something and end the run.
    engine::Physics::IgnoreCollision(own, body);
}

void BodyTrigger::Level8DownTraining() { parts::FreezeWheel(*Motorcycle_Controller::instance.get()->rearWheel); }

// Makes the bike heavy and strongly damped so that it loses its speed; Finish uses it to bring the
// ride to a halt.
void BodyTrigger::stopsss() {
    engine::Rigidbody& body = *Motorcycle_Controller::instance.get()->body;
    body.mass = 15.0f;
    body.drag = 4.0f;
    body.angularDrag = 5.0f;
}

void BodyTrigger::Fail() {
    Guarded("Fail", [] { GameManager::instance.get()->levelFailed(); });
}

// The completion comes even when an effect of the finish is missing, so it is
// scheduled before them.
void BodyTrigger::Finish(GameObject& zone) {
    finish = true;
    Invoke("complete", kCompletionDelay);
    stopsss();
    GameManager& manager = *GameManager::instance.get();
    manager.hideHud();
    manager.isCompleted = true;
    // The zone's layout is fixed by child order: the first child's first child is the fireworks,
    // the second child the camera's place.
    FireWork = &parts::Child(parts::Child(zone, 0), 0);
    FireWork->SetActive(true);
    manager.completeCamPos = &parts::Child(zone, 1);
    manager.CompleteSound->Play();
    manager.FireWorkSound->Play();
    manager.isFinished = true;
}

void BodyTrigger::complete() {
    Guarded("complete", [] { GameManager::instance.get()->levelComplete(); });
    // Finish schedules this call before it sets FireWork, which may therefore be unset here;
    // hiding it has a guard of its own, apart from the level's completion.
    Guarded("complete", [this] { FireWork->SetActive(false); });
    FunnelEvents::LevelCompleted(Level_Selection::levelindex);
}

}  // namespace game
