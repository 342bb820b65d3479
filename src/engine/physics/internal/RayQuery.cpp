#include "engine/physics/internal/RayQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PairRules.h"

namespace engine::physics {

namespace {

// Long rays lose precision in Bullet's hit fraction: end them where the world ends.
btScalar reachWithinWorld(const btCollisionWorld& world, const btVector3& from, const btVector3& dir,
                          btScalar maxDistance) {
    btVector3 lo, hi;
    world.getBroadphase()->getBroadphaseAabb(lo, hi);
    btScalar exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) continue;
        const btScalar t = ((dir[i] > 0 ? hi[i] : lo[i]) - from[i]) / dir[i];
        exit = std::min(exit, std::max(t, btScalar(0)) + 1);
    }
    return std::max(exit, btScalar(0));
}

// The shape of an object that has one (a standalone collider, a body of one
// collider), posed as the object is; null for a body of several.
const ShapeHolder* soleShape(const btCollisionObject& object) {
    const auto* owner = static_cast<const Owner*>(object.getUserPointer());
    if (owner->kind == Owner::Kind::Collider) return static_cast<const ColliderRecord*>(owner)->shape.get();
    const auto& shapes = static_cast<const BodyRecord*>(owner)->childShapes;
    return shapes.size() == 1 ? shapes.front().get() : nullptr;
}

// Whether the ray started inside the shape it hit (`child` of a body of several).
bool startsInside(const btCollisionObject& object, int child, const btVector3& from) {
    if (const ShapeHolder* shape = soleShape(object))
        return Contains(*shape, object.getWorldTransform().invXform(from));
    const auto* owner = static_cast<const Owner*>(object.getUserPointer());
    if (owner->kind != Owner::Kind::Body) return false;
    const auto* body = static_cast<const BodyRecord*>(owner);
    const auto index = static_cast<size_t>(child);
    if (index >= body->childShapes.size()) return false;
    const btTransform pose =
        object.getWorldTransform() * static_cast<const btCompoundShape&>(*body->shape).getChildTransform(child);
    return Contains(*body->childShapes[index], pose.invXform(from));
}

class RayCallback : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const RayRequest& request, const btVector3& from, const btVector3& to)
        : request_(request), from_(from), to_(to) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!request_.hitTriggers && !object->hasContactResponse()) return false;
        // Its hits would be passed through: spare the ray test (a probe from a wheel's centre starts in the wheel).
        const ShapeHolder* shape = soleShape(*object);
        return !shape || !Contains(*shape, object->getWorldTransform().invXform(from_));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_collisionObject;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* record = ColliderAt(object, child);
        if (!record || !record->collider) return m_closestHitFraction;
        if (!(request_.layerMask & (1 << record->collider->gameObject()->layer))) return m_closestHitFraction;
        if (startsInside(object, child, from_)) return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = object.getWorldTransform().getBasis() * normal;
        RaycastHit hit;
        hit.point = FromBt(from_.lerp(to_, result.m_hitFraction));
        hit.normal = FromBt(normal.normalized());
        hit.distance = Vector3::Distance(hit.point, request_.origin);
        hit.collider = record->collider;
        if (!request_.all) {
            hits.assign(1, hit);
            m_closestHitFraction = result.m_hitFraction;
        } else {
            hits.push_back(hit);
        }
        m_collisionObject = &object;
        return m_closestHitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    const RayRequest& request_;
    btVector3 from_, to_;
};

}  // namespace

std::vector<RaycastHit> CastRay(const btCollisionWorld& world, const RayRequest& request) {
    const btVector3 from = ToBt(request.origin);
    const btVector3 dir = ToBt(request.direction);
    const btScalar reach = reachWithinWorld(world, from, dir, request.maxDistance);
    if (reach <= 0) return {};
    const btVector3 to = from + dir * reach;
    RayCallback callback(request, from, to);
    world.rayTest(from, to, callback);
    std::vector<RaycastHit> hits = std::move(callback.hits);
    std::erase_if(hits, [&](const RaycastHit& h) { return h.distance > request.maxDistance; });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

}  // namespace engine::physics
