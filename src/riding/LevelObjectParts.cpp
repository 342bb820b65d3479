/*
 * Small stateless operations on a level object's components: switching animators, colliders and
 * movers, playing sounds, and adding or holding bodies. The functions ending in IfAny skip a
 * missing component, while the others that need one fetch it through Required with a message
 * naming the object.
 */
#include "riding/LevelObjectParts.h"

#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ConstantVelocityMover.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"

namespace game::parts {

using engine::GameObject;
using RC = engine::RigidbodyConstraints;

namespace {

engine::ConstantVelocityMover& MoverOf(GameObject& object) {
    return Required(object.GetComponent<engine::ConstantVelocityMover>(), "the mover of '" + object.name + "'");
}

}  // namespace

// The child is dereferenced without a Required check, so the index must name an existing child.
GameObject& Child(GameObject& object, int index) { return *object.transform()->GetChild(index)->gameObject(); }

GameObject& Parent(GameObject& object) {
    return *Required(object.transform()->parent(), "the parent of '" + object.name + "'").gameObject();
}

void EnableAnimator(GameObject& object) {
    Required(object.GetComponent<engine::Animator>(), "the animator of '" + object.name + "'").SetEnabled(true);
}

void EnableAnimatorIfAny(GameObject& object) {
    if (auto* animator = object.GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void PlaySoundIfAny(GameObject& object) {
    if (auto* sound = object.GetComponent<engine::AudioSource>()) sound->Play();
}

void SetBoxColliderEnabled(GameObject& object, bool enabled) {
    Required(object.GetComponent<engine::BoxCollider>(), "the box collider of '" + object.name + "'")
        .SetEnabled(enabled);
}

void StartMover(GameObject& object) { MoverOf(object).SetEnabled(true); }

// The velocity is set before the mover is enabled, so it never starts at its old speed.
void StartMover(GameObject& object, engine::Vector3 velocity) {
    engine::ConstantVelocityMover& mover = MoverOf(object);
    mover.velocity = velocity;
    mover.SetEnabled(true);
}

void StopMover(GameObject& object) { MoverOf(object).SetEnabled(false); }

// The mass goes only to a body added here; an existing one keeps its own.
engine::Rigidbody& BodyOf(GameObject& object, float mass) {
    if (auto* body = object.GetComponent<engine::Rigidbody>()) return *body;
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->mass = mass;
    return *body;
}

// The spin the wheel already has is cleared along with the freeze.
void FreezeWheel(engine::Rigidbody& wheel) {
    wheel.constraints |= RC::FreezeRotation;
    wheel.SetAngularVelocity(engine::Vector3::zero());
}

// Only the Z bit is cleared, so the X and Y freezes set by FreezeWheel remain.
void UnfreezeWheel(engine::Rigidbody& wheel) { wheel.constraints &= ~RC::FreezeRotationZ; }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// With a null argument, the GameManager instance and its mainCamera must both be set.
GameObject& CameraRig(GameObject* own) { return own ? *own : *GameManager::instance.get()->mainCamera; }

}  // namespace game::parts
