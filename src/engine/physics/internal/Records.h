#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/JointAxes.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/physics/internal/TransformWatch.h"

namespace engine {
class Collider;
class Joint;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

struct BodyRecord;

// The user pointer of every Bullet collision object names its owner.
struct Owner {
    enum class Kind { Body, Collider };
    explicit Owner(Kind k) : kind(k) {}
    Kind kind;
};

// A collider in the world. Solid colliders of a body are children of the
// body's compound shape; static colliders and every trigger have a collision
// object of their own (a trigger on a body follows it each sub-step).
struct ColliderRecord : Owner {
    ColliderRecord(Collider& c, uint32_t serial) : Owner(Kind::Collider), collider(&c), id(serial) {}

    Collider* collider;
    uint32_t id;  // per registration; orders pairs and callbacks
    bool placed = false;
    BodyRecord* body = nullptr;                                       // the body it moves with, once placed
    std::unique_ptr<ShapeHolder> shape;                               // own collision object's shape
    std::optional<std::pair<ColliderGeometry, Vector3>> preparedFor;  // what `shape` was built ahead for
    std::unique_ptr<btCollisionObject> object;                        // static colliders and triggers
    btTransform offset = btTransform::getIdentity();                  // a trigger's pose in its body's object frame
    TransformWatch watch;  // up to the body's object, or to the root when static

    // Values the world last built from, to notice changes.
    ColliderGeometry geometry;
    bool isTrigger = false;
    PhysicMaterial material;
    int layer = 0;
    Vector3 scale;
};

// A rigid body in the world. Bullet's body frame is the centre of mass
// (`principal` in the object's frame); the object's pose is derived from it.
struct BodyRecord : Owner {
    BodyRecord(Rigidbody& rb, uint32_t serial) : Owner(Kind::Body), owner(&rb), id(serial) { ClearForces(); }

    void ClearForces() {
        forces.fill(btVector3(0, 0, 0));
        torques.fill(btVector3(0, 0, 0));
    }

    Rigidbody* owner;
    uint32_t id;
    std::unique_ptr<btRigidBody> body;        // null until built
    std::unique_ptr<btCollisionShape> shape;  // compound or empty; null when the one child is the body's shape
    std::vector<std::unique_ptr<ShapeHolder>> childShapes;
    std::vector<ColliderRecord*> solids;    // compound children, in order; null once removed
    std::vector<ColliderRecord*> triggers;  // triggers that follow this body
    btTransform principal = btTransform::getIdentity();
    btVector3 inertiaPerMass{1, 1, 1};
    bool unitInertia = true;  // no solid colliders: inertia (1, 1, 1) whatever the mass
    bool shapeDirty = true;
    int depth = 0;
    TransformWatch watch;
    Vector3 scale;

    // Values the world last applied.
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // Sums of AddForce / AddTorque by ForceMode, spent by the next step.
    std::array<btVector3, 4> forces, torques;
    // Velocities set before the body is built.
    btVector3 pendingVelocity{0, 0, 0}, pendingAngularVelocity{0, 0, 0};
    std::optional<btTransform> moveTarget;  // MovePosition / MoveRotation for the next step

    // This step's motion.
    btVector3 startVelocity{0, 0, 0};
    btVector3 steadyLinear{0, 0, 0}, steadyAngular{0, 0, 0};  // per sub-step
    btVector3 burstLinear{0, 0, 0}, burstAngular{0, 0, 0};    // first sub-step only
    bool kinematicMove = false;
    btTransform moveFrom, moveTo;  // object poses

    btTransform objectPose() const { return body->getCenterOfMassTransform() * principal.inverse(); }
};

// A joint in the world: a 6-dof constraint between two bodies (or a body and the world).
struct JointRecord {
    explicit JointRecord(Joint& j) : joint(&j) {}

    Joint* joint;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;     // null: the world
    btTransform frameA, frameB;  // in the objects' frames (world frame without b)

    // Values the world last connected with.
    Ref<Rigidbody> connectedTo;
    Vector3 anchor, axis, connectedAnchor;
    bool autoConfigure = true, enableCollision = false;
    JointAxes axes;
    // How each axis' range is held; Bullet's own limits are rows in every
    // iteration even far from the bounds, so the world switches them per sub-step.
    enum class Range { Fixed, Hard, Soft };
    std::array<Range, 6> ranges{};
    std::array<btScalar, 6> lastAt{};  // where each ranged axis was at the last sub-step
    // Axes the bodies' own axis locks already hold (motion along z, turning about x or y, for bodies
    // that keep to the x-y plane): Bullet is given no row for them.
    std::array<bool, 6> heldByLocks{};
    bool measured = false;
    bool reportedMissingBody = false;
};

}  // namespace engine::physics
