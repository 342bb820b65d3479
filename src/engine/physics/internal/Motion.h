#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/internal/Records.h"

namespace engine::physics {

// Our semantics of motion, applied around Bullet's solver: forces, gravity,
// locks, the angular speed cap and drag (v *= 1 / (1 + drag * dt) once per
// step, after the step's forces, so terminal speeds come out exact).

// Slower than this for two seconds, a body may come to rest (see Simulation::WakeAfterWorldChange);
// forces, set velocities and teleports wake it, and so does any moving body that touches it.
constexpr btScalar kRestSpeed = 0.05f;  // m/s
constexpr btScalar kRestTurn = 0.05f;   // rad/s

btVector3 LinearFactor(RigidbodyConstraints constraints);
btVector3 AngularFactor(RigidbodyConstraints constraints);

// Turns the body's pending forces and gravity into this step's velocity changes (a force wakes a
// resting body; one still at rest moves not at all).
void PrepareMotion(BodyRecord& body, const btVector3& gravity, btScalar dt, int subSteps);
// Before each sub-step: a kinematic body moves to its pose for the sub-step's
// end; a dynamic one takes its share of the step's velocity change.
void BeginSubStep(BodyRecord& body, int subStep, int subSteps, btScalar h);
// After the solver, before positions move.
void Restrain(btRigidBody& body, btScalar maxAngularVelocity);
// After the last sub-step.
void FinishMotion(BodyRecord& body, btScalar dt);

}  // namespace engine::physics
