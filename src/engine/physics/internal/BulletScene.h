#pragma once

#include <functional>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace engine::physics {

// A dynamics world that lets its owner touch the velocities after the solver
// and before positions are integrated (speed caps, axis locks).
class SteppingWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    std::function<void()> beforeIntegrate;

protected:
    void integrateTransforms(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
};

// Bullet's world with everything it is made of, wired the way our semantics
// need: the pair filter, spheres meeting boxes through their own algorithm
// (the general one lets a wheel sink into a long box), no world gravity (the
// world applies its own), per-collider materials on new contact points.
class BulletScene {
public:
    BulletScene(btOverlapFilterCallback& filter, int solverIterations);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;

    SteppingWorld& world() { return world_; }
    btCollisionDispatcher& dispatcher() { return dispatcher_; }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
    SteppingWorld world_;
};

}  // namespace engine::physics
