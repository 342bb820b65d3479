/*
 * Finds the bike's body at the start and, when the zone fires, gives it the drags chosen by the
 * subclass and a common mass.
 */
#include "riding/AfterTutorialSetRigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Rigidbody.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AfterTutorialBodyZone, PlayerZone) {}
ENGINE_REGISTER_COMPONENT(AfterTutorialSetRigidbody, AfterTutorialBodyZone) {}
ENGINE_REGISTER_COMPONENT(AfterTutorialSetRigidbodyDiabale, AfterTutorialBodyZone) {}

void AfterTutorialBodyZone::Start() {
    if (engine::GameObject* bike = engine::GameObject::FindWithTag("Player"))
        body = bike->GetComponent<engine::Rigidbody>();
}

void AfterTutorialBodyZone::Fire() {
    if (body) {
        body->drag = drag_;
        body->angularDrag = angularDrag_;
        body->mass = 2.0f;
    }
    // Runs even when no body was found, so the zone is used up either way.
    gameObject()->SetActive(false);
}

}  // namespace game
