#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/PhysicsFields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Collider, Component) {
    t.field("isTrigger", &Collider::isTrigger);
    t.field("center", &Collider::center);
    t.field("material", &Collider::material);
}

Collider::~Collider() {
    if (PhysicsWorld* world = record_ ? PhysicsWorld::Find() : nullptr) world->simulation().Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().simulation().Add(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->simulation().Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!record_) return nullptr;
    for (const Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled())
            return body;
    return nullptr;
}

}  // namespace engine
