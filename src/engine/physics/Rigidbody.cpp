#include "engine/physics/Rigidbody.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsFields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Motion.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody, Component) {
    t.field("mass", &Rigidbody::mass);
    t.field("drag", &Rigidbody::drag);
    t.field("angularDrag", &Rigidbody::angularDrag);
    t.field("useGravity", &Rigidbody::useGravity);
    t.field("isKinematic", &Rigidbody::isKinematic);
    t.field("constraints", &Rigidbody::constraints);
    t.field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
}

namespace {
size_t modeIndex(ForceMode mode) { return static_cast<size_t>(mode); }
}  // namespace

Rigidbody::~Rigidbody() {
    if (PhysicsWorld* world = record_ ? PhysicsWorld::Find() : nullptr) world->simulation().Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().simulation().Add(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->simulation().Remove(*this);
}

Vector3 Rigidbody::velocity() const {
    if (!record_) return {};
    const btVector3 v = record_->body ? record_->body->getLinearVelocity() : record_->pendingVelocity;
    return physics::FromBt(v * physics::LinearFactor(constraints));
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (!record_) return;
    const btVector3 masked = physics::ToBt(v) * physics::LinearFactor(constraints);
    if (record_->body) {
        if (!masked.fuzzyZero()) physics::Simulation::Wake(*record_);
        record_->body->setLinearVelocity(masked);
    } else {
        record_->pendingVelocity = masked;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (!record_) return {};
    const btVector3 w = record_->body ? record_->body->getAngularVelocity() : record_->pendingAngularVelocity;
    return physics::FromBt(w * physics::AngularFactor(constraints));
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (!record_) return;
    const btVector3 masked = physics::ToBt(w) * physics::AngularFactor(constraints);
    if (record_->body) {
        if (!masked.fuzzyZero()) physics::Simulation::Wake(*record_);
        record_->body->setAngularVelocity(masked);
    } else {
        record_->pendingAngularVelocity = masked;
    }
}

Vector3 Rigidbody::position() const {
    return record_ && record_->body ? physics::Simulation::ObjectPosition(*record_) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return record_ && record_->body ? physics::Simulation::ObjectRotation(*record_) : transform()->rotation();
}

void Rigidbody::SetPosition(Vector3 p) {
    transform()->SetPosition(p);
    if (record_ && record_->body) PhysicsWorld::Get().simulation().Teleport(*record_, physics::WorldPose(*transform()));
}

void Rigidbody::SetRotation(Quaternion r) {
    transform()->SetRotation(r);
    if (record_ && record_->body) PhysicsWorld::Get().simulation().Teleport(*record_, physics::WorldPose(*transform()));
}

void Rigidbody::MovePosition(Vector3 p) {
    if (!record_) return SetPosition(p);
    btTransform target = record_->moveTarget.value_or(btTransform(physics::ToBt(rotation()), btVector3(0, 0, 0)));
    target.setOrigin(physics::ToBt(p));
    record_->moveTarget = target;
}

void Rigidbody::MoveRotation(Quaternion r) {
    if (!record_) return SetRotation(r);
    btTransform target =
        record_->moveTarget.value_or(btTransform(btQuaternion::getIdentity(), physics::ToBt(position())));
    target.setRotation(physics::ToBt(r.normalized()));
    record_->moveTarget = target;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return record_ && record_->body ? physics::FromBt(record_->body->getCenterOfMassPosition()) : position();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (record_) record_->forces[modeIndex(mode)] += physics::ToBt(force);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (record_) record_->torques[modeIndex(mode)] += physics::ToBt(torque);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

}  // namespace engine
