#include "level/objects/ColliderSwitches.h"

#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFields.h"
#include "level/objects/LevelObjectEvents.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DisableColliderss, engine::Behaviour) { t.field("coss", &DisableColliderss::coss); }

void DisableColliderss::OnCollisionEnter(const engine::Collision& collision) {
    if (objects::IsRiderOrWheel(*collision.collider)) coss->SetEnabled(false);
}

void DisableColliderss::OnCollisionStay(const engine::Collision& collision) { OnCollisionEnter(collision); }

ENGINE_REGISTER_COMPONENT(RemoveMeshColliderMirror, engine::Behaviour) {
    t.field("coss", &RemoveMeshColliderMirror::coss);
}

void RemoveMeshColliderMirror::OnCollisionEnter(const engine::Collision& collision) {
    if (objects::IsRiderOrWheel(*collision.collider)) coss->SetEnabled(false);
}

void RemoveMeshColliderMirror::OnCollisionStay(const engine::Collision& collision) { OnCollisionEnter(collision); }

ENGINE_REGISTER_COMPONENT(ChangeMaterialwhenCollide, engine::Behaviour) {
    t.field("mat", &ChangeMaterialwhenCollide::mat);
}

void ChangeMaterialwhenCollide::OnTriggerEnter(engine::Collider& other) {
    if (objects::IsRider(other))
        Required(GetComponent<engine::MeshCollider>(), "the surface's mesh collider").material = mat;
}

}  // namespace game
