/*
 * Lets a part give way when an object tagged "Player" or "tyre" hits it; other collisions leave it
 * as it is.
 */
#include "riding/AddRigidBodyAfterCollision.h"

#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "riding/LevelObjectParts.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AddRigidBodyAfterCollision, engine::Behaviour) {}

void AddRigidBodyAfterCollision::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject& other = *collision.collider->gameObject();
    if (!other.CompareTag("Player") && !other.CompareTag("tyre")) return;
    Required(GetComponent<engine::BoxCollider>(), "the part's box collider").isTrigger = true;
    // The animator is looked for two levels up, so the part has to stay a grandchild of the
    // animated object.
    parts::EnableAnimator(parts::Parent(parts::Parent(*gameObject())));
    parts::BodyOf(*gameObject(), 1.0f);
}

}  // namespace game
