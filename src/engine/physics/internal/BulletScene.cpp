#include "engine/physics/internal/BulletScene.h"

#include "engine/physics/internal/ContactMaterials.h"

namespace engine::physics {

void SteppingWorld::integrateTransforms(btScalar timeStep) {
    if (beforeIntegrate) beforeIntegrate();
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

// No body has a continuous-collision motion threshold, so Bullet's pass would
// only predict every body's pose to find no contact to make.
void SteppingWorld::createPredictiveContacts(btScalar) { releasePredictiveContacts(); }

BulletScene::BulletScene(btOverlapFilterCallback& filter, int solverIterations)
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    boxSphere_.m_swapped = true;
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world_.setGravity(btVector3(0, 0, 0));
    // Static objects sleep, so only moving ones have their bounds refreshed each sub-step.
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = world_.getSolverInfo();
    info.m_numIterations = solverIterations;
    // Slow impacts do not bounce, as on the platform (2 m/s).
    info.m_restitutionVelocityThreshold = 2.0f;
    InstallContactMaterials();
    // Moving bounds stretch ahead of the motion, so fast bodies rebuild their tree leaf less often.
    broadphase_.m_prediction = 0.5f;
}

BulletScene::~BulletScene() { RemoveContactMaterials(); }

}  // namespace engine::physics
