/*
 * Small trigger zones and start-up scripts that show, hide, remove or detach level objects. The
 * zones ignore a collider unless IsRider accepts it, then act either on an object set in the level
 * data or on their own object. Hiding flips the active flag and can be undone, while removal goes
 * through Destroy and is final. The remaining scripts act once on Start or at each enabling and
 * wait for no rider.
 */
#include "level/objects/ObjectSwitches.h"

#include "common/GameObjectSwitch.h"
#include "common/LevelRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"
#include "level/GameManager.h"
#include "level/objects/LevelObjectEvents.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/LevelObjectParts.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using objects::IsRider;

namespace {
constexpr float kRemoveDelay = 0.7f;
}  // namespace

ENGINE_REGISTER_COMPONENT(OffAnObject, engine::Behaviour) { t.field("objectToOn", &OffAnObject::objectToOn); }

void OffAnObject::Start() { objectToOn->SetActive(true); }

void OffAnObject::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) objectToOn->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(OnAnObject, engine::Behaviour) { t.field("objectToOn", &OnAnObject::objectToOn); }

void OnAnObject::Start() { objectToOn->SetActive(false); }

void OnAnObject::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) SetShown(objectToOn, true);
}

ENGINE_REGISTER_COMPONENT(disableGameObject, engine::Behaviour) {}

void disableGameObject::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) engine::Destroy(gameObject(), kRemoveDelay);
}

ENGINE_REGISTER_COMPONENT(DISABLEGAMEOBJECTS, engine::Behaviour) {
    t.field("objectToHide", &DISABLEGAMEOBJECTS::objectToHide);
}

void DISABLEGAMEOBJECTS::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) engine::Destroy(objectToHide.get(), kRemoveDelay);
}

ENGINE_REGISTER_COMPONENT(DisableGameObjectLevel29, engine::Behaviour) {
    t.field("objectToHide", &DisableGameObjectLevel29::objectToHide);
}

// The removal is immediate and happens on any level; only the camera part depends on the level
// check. The level comes from Level_Selection here, whereas BoatsHiding asks MainMenu.
void DisableGameObjectLevel29::OnTriggerEnter(engine::Collider& other) {
    if (!IsRider(other)) return;
    engine::Destroy(objectToHide.get());
    if (!rules::IsHelicopterLevel(Level_Selection::levelindex)) return;
    engine::GameObject& camera = *GameManager::instance.get()->mainCamera;
    camera.SetActive(true);
    // The child has an active flag of its own, so switching on the camera object alone would leave
    // a switched-off child hidden.
    parts::Child(camera, 0).SetActive(true);
}

ENGINE_REGISTER_COMPONENT(Destroyer, engine::Behaviour) {
    t.field("isDestructable", &Destroyer::isDestructable);
    t.field("DestroyAfter", &Destroyer::DestroyAfter);
}

// The delay counts from Start, and since isDestructable defaults to false the object stays unless
// the level data says otherwise.
void Destroyer::Start() {
    if (isDestructable) engine::Destroy(gameObject(), DestroyAfter);
}

ENGINE_REGISTER_COMPONENT(unparent, engine::Behaviour) {}

void unparent::OnEnable() { transform()->SetParent(nullptr); }

ENGINE_REGISTER_COMPONENT(Onenabex, engine::Behaviour) { t.field("Loading", &Onenabex::Loading); }

void Onenabex::OnEnable() { Loading->SetActive(true); }

ENGINE_REGISTER_COMPONENT(EnableFireeeLevel33, engine::Behaviour) {}

void EnableFireeeLevel33::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) Motorcycle_Controller::instance.get()->fireObject->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(BoatsHiding, engine::Behaviour) { t.field("boats", &BoatsHiding::boats); }

// Boats are only ever switched on here; on other levels they keep the active state the level gave
// them.
void BoatsHiding::Start() {
    if (rules::HasBoats(MainMenu::CurrentLevel)) boats->SetActive(true);
}

}  // namespace game
