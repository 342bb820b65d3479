#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

namespace physics {
struct BodyRecord;
class Simulation;
}  // namespace physics

// Puts its object under the physics world's control. Colliders on the object
// and on children without a body of their own move with it. The settings are
// plain fields, read by the world at each fixed step.
class Rigidbody final : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    float mass = 1.0f;
    float drag = 0.0f;          // each step v *= 1 / (1 + drag * dt)
    float angularDrag = 0.05f;  // the same for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;  // moved only by code, pushes dynamic bodies
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    float maxAngularVelocity = 7.0f;  // radians per second

    ~Rigidbody() override;

    // Velocity of the centre of mass; frozen axes read and write as zero.
    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vector3 w);
    // The object's pose; setting it moves the body at once (a teleport).
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion r);
    // A kinematic body travels there during the next step, pushing what is in
    // its way; a dynamic one is placed there at once.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion r);
    Vector3 worldCenterOfMass() const;

    // Forces and torques act in the next fixed step, in world axes (Relative: the body's own).
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Simulation;
    physics::BodyRecord* record_ = nullptr;  // set while in the world
};

}  // namespace engine
