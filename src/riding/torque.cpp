/*
 * Drives an obstacle with a steady torque on each physics step and lets what it hits change it.
 * Start fetches the body that the later steps use, FixedUpdate pushes it while no end panel is
 * showing, and a collision can set the shared speed to zero, after which the torque is zero too.
 */
#include "riding/torque.h"

#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "riding/LevelObjectParts.h"

namespace game {

using RC = engine::RigidbodyConstraints;

ENGINE_REGISTER_COMPONENT(torque, engine::Behaviour) {
    t.field("speed", &torque::speed);
    t.field("isRight", &torque::isRight);
    t.field("isBack", &torque::isBack);
}

namespace {

bool Showing(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// With no manager the run counts as still going, and a panel that is null or hidden counts as not
// showing.
bool RunEnded() {
    const GameManager* manager = GameManager::instance.get().get();
    return manager && (Showing(manager->LevelFailedPanel) || Showing(manager->LevelCompletepanel));
}

}  // namespace

void torque::Start() {
    rigid = &Required(GetComponent<engine::Rigidbody>(), "the spinner's body");
    if (isBack) return;
    rigid->constraints =
        (isRight ? RC::FreezePositionX : RC::FreezePositionZ) | RC::FreezeRotationY | RC::FreezeRotationZ;
}

void torque::FixedUpdate() {
    if (!rigid || RunEnded()) return;
    // When both flags are set, isBack wins over isRight.
    const engine::Vector3 axis = isBack    ? engine::Vector3::forward()
                                 : isRight ? engine::Vector3::left()
                                           : engine::Vector3::back();
    rigid->AddTorque(axis * speed, engine::ForceMode::Acceleration);
}

void torque::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject& other = *collision.collider->gameObject();
    if (other.CompareTag("rigid")) {
        // The spinner jams on it and knocks it loose.
        speed = 0.0f;
        rigid->SetAngularVelocity(engine::Vector3::zero());
        Required(other.GetComponent<engine::MeshCollider>(), "the mesh collider of '" + other.name + "'").convex = true;
        parts::BodyOf(other, 1.0f);
        // The new tag no longer matches "rigid", so a later contact with this object skips the
        // branch.
        other.tag = "Hurdle";
    } else if (other.CompareTag("punch")) {
        rigid->AddForce(engine::Vector3::down() * (speed * 1e14f), engine::ForceMode::Acceleration);
    }
}

}  // namespace game
