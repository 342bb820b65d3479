#pragma once

#include <memory>
#include <vector>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/IgnoreSet.h"
#include "engine/physics/internal/PairRules.h"
#include "engine/physics/internal/RayQuery.h"
#include "engine/physics/internal/Records.h"

namespace engine::physics {

// The world behind PhysicsWorld. Components register when they become live
// and leave when they stop; Bullet objects are built lazily, at the next step
// or query, so a whole level or bike assembles once. Leaving takes effect at
// once (contacts end, joints free their bodies).
class Simulation {
public:
    explicit Simulation(const PhysicsSettings& settings);
    ~Simulation();
    Simulation(const Simulation&) = delete;

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    void Step(float dt);
    // Builds what was added or changed its make-up since the last step.
    void Assemble();
    // Builds the shapes of the new static colliders (a level's ground meshes and their trees) ahead of
    // the first step, which then places them in the world as before.
    void PrepareStaticShapes();

    const LayerTable& layers() const { return settings_.layers; }
    Vector3 gravity() const { return settings_.gravity; }
    void SetGravity(Vector3 g) {
        settings_.gravity = g;
        WorldChanged();
    }
    bool queriesHitTriggers = true;
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool IsIgnored(const Collider& a, const Collider& b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    std::vector<RaycastHit> Raycast(const RayRequest& request);
    const PhysicsProfile& profile() const { return profile_; }

    // What a Rigidbody reads and writes through its record.
    static Vector3 ObjectPosition(const BodyRecord& body);
    static Quaternion ObjectRotation(const BodyRecord& body);
    void Teleport(BodyRecord& body, const btTransform& objectPose);
    // A resting body wakes when anything but a touching body would move it.
    static void Wake(BodyRecord& body);

private:
    BodyRecord* NearestBody(const Collider& collider) const;
    void Claim(BodyRecord& body);
    void Place(ColliderRecord& collider);
    void Unplace(ColliderRecord& collider);
    void BuildObject(ColliderRecord& collider);
    void RemoveObject(ColliderRecord& collider);
    void BuildBody(BodyRecord& body);
    void ApplyMode(BodyRecord& body);
    void ApplyMass(BodyRecord& body);
    void ApplyConstraints(BodyRecord& body);
    void Refresh(btCollisionObject& object);
    btCollisionObject* ObjectOf(ColliderRecord& collider);

    void SyncBodies();
    void SyncColliders();
    void ConnectJoints();
    void TryConnect(JointRecord& joint);
    void UpdateJointAxes();
    void SubStep(int index, float h);
    void MoveTriggers();
    void WriteBack();
    void SortBodies();
    void WorldChanged() { worldChanged_ = true; }
    void WakeAround(const btCollisionObject& object);
    void WakeAfterWorldChange();

    PhysicsSettings settings_;
    IgnoreSet ignored_;
    PairRules rules_;
    BulletScene scene_;
    ContactTracker contacts_;
    uint32_t serial_ = 0;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;  // in the order they joined
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<ColliderRecord*> unplaced_;
    std::vector<BodyRecord*> byDepth_;  // parents before children, for writing poses back
    bool bodiesChanged_ = false;
    // What bodies rest on or meet changed since the last step: every resting body looks again.
    bool worldChanged_ = false;
    PhysicsProfile profile_;
};

}  // namespace engine::physics
