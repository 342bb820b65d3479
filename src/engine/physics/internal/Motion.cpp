#include "engine/physics/internal/Motion.h"

#include <algorithm>

#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

namespace {

constexpr size_t index(ForceMode mode) { return static_cast<size_t>(mode); }

btVector3 factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

btScalar massOf(const Rigidbody& rb) { return std::max(rb.mass, 1e-7f); }

}  // namespace

btVector3 LinearFactor(RigidbodyConstraints c) {
    using RC = RigidbodyConstraints;
    return factor(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ);
}

btVector3 AngularFactor(RigidbodyConstraints c) {
    using RC = RigidbodyConstraints;
    return factor(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ);
}

void PrepareMotion(BodyRecord& b, const btVector3& gravity, btScalar dt, int subSteps) {
    btRigidBody& body = *b.body;
    const Rigidbody& rb = *b.owner;
    b.startVelocity = body.getLinearVelocity();
    if (b.isKinematic) {
        b.ClearForces();
        return;
    }
    const btVector3 zero(0, 0, 0);
    for (size_t i = 0; i < b.forces.size(); ++i)
        if (!(b.forces[i] == zero) || !(b.torques[i] == zero)) body.activate(true);
    if (!body.isActive()) {
        b.steadyLinear = b.steadyAngular = b.burstLinear = b.burstAngular = zero;
        return;
    }
    const btScalar invMass = 1 / massOf(rb);
    const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
    const auto& f = b.forces;
    const auto& t = b.torques;
    btVector3 steadyLinear = (f[index(ForceMode::Force)] * invMass + f[index(ForceMode::Acceleration)]) * dt;
    if (rb.useGravity) steadyLinear += gravity * dt;
    b.steadyLinear = steadyLinear / btScalar(subSteps);
    b.burstLinear = f[index(ForceMode::Impulse)] * invMass + f[index(ForceMode::VelocityChange)];
    // Acceleration and VelocityChange torques ignore the inertia.
    b.steadyAngular =
        (invInertia * t[index(ForceMode::Force)] + t[index(ForceMode::Acceleration)]) * dt / btScalar(subSteps);
    b.burstAngular = invInertia * t[index(ForceMode::Impulse)] + t[index(ForceMode::VelocityChange)];
    b.ClearForces();
}

void BeginSubStep(BodyRecord& b, int subStep, int subSteps, btScalar h) {
    btRigidBody& body = *b.body;
    if (b.isKinematic) {
        if (!b.kinematicMove) return;
        // Bullet derives the kinematic velocity from the move, so touching bodies are pushed.
        btTransform pose;
        const btScalar t = btScalar(subStep + 1) / btScalar(subSteps);
        pose.setOrigin(b.moveFrom.getOrigin().lerp(b.moveTo.getOrigin(), t));
        pose.setRotation(b.moveFrom.getRotation().slerp(b.moveTo.getRotation(), t));
        body.setWorldTransform(pose * b.principal);
        return;
    }
    if (!body.isActive()) return;  // at rest: Bullet leaves it where it lies
    // Steady forces go in as Bullet's own, so joint dampers see the body's motion, not the step's pull.
    body.applyCentralForce(b.steadyLinear * (1 / (body.getInvMass() * h)));
    btVector3 v = body.getLinearVelocity();
    btVector3 w = body.getAngularVelocity() + b.steadyAngular;
    if (subStep == 0) {
        v += b.burstLinear;
        w += b.burstAngular;
    }
    // Bullet's axis factors do not guard velocities set from outside.
    body.setLinearVelocity(v * body.getLinearFactor());
    body.setAngularVelocity(w * body.getAngularFactor());
    Restrain(body, b.owner->maxAngularVelocity);
}

void Restrain(btRigidBody& body, btScalar maxAngularVelocity) {
    btVector3 w = body.getAngularVelocity() * body.getAngularFactor();
    const btScalar cap = std::max(maxAngularVelocity, btScalar(0));
    if (w.length2() > cap * cap) w *= cap / w.length();
    body.setAngularVelocity(w);
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
}

void FinishMotion(BodyRecord& b, btScalar dt) {
    btRigidBody& body = *b.body;
    if (b.isKinematic || !body.isActive()) return;
    const Rigidbody& rb = *b.owner;
    body.setLinearVelocity(body.getLinearVelocity() / (1 + std::max(rb.drag, 0.0f) * dt));
    body.setAngularVelocity(body.getAngularVelocity() / (1 + std::max(rb.angularDrag, 0.0f) * dt));
    Restrain(body, rb.maxAngularVelocity);
}

}  // namespace engine::physics
