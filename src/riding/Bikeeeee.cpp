/*
 * Keeps an animator off from the start until a tyre touches the object, whether as a trigger or as
 * a solid collision.
 */
#include "riding/Bikeeeee.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Bikeeeee, engine::Behaviour) { t.field("anim", &Bikeeeee::anim); }

// anim is used unchecked, so it has to be assigned before Start.
void Bikeeeee::Start() { anim->SetEnabled(false); }

void Bikeeeee::OnTriggerEnter(engine::Collider& other) { TyreArrived(*other.gameObject()); }

void Bikeeeee::OnCollisionEnter(const engine::Collision& collision) { TyreArrived(*collision.collider->gameObject()); }

void Bikeeeee::TyreArrived(const engine::GameObject& other) {
    if (other.CompareTag("tyre")) anim->SetEnabled(true);
}

}  // namespace game
