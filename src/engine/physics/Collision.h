#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, seen from the receiver ("this" side).
struct ContactPoint {
    Vector3 point;
    Vector3 normal;           // points from the other collider toward this one
    float separation = 0.0f;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of a contact. The
// pointers are valid during the callback.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // its body, null for static colliders
    GameObject* gameObject = nullptr;    // the other body's object, or the collider's own without a body
    Transform* transform = nullptr;      // of gameObject
    Vector3 relativeVelocity;            // the other body's velocity minus this one's, as the step began
    Vector3 impulse;                     // total contact impulse on this side during the step
    std::vector<ContactPoint> contacts;  // empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
