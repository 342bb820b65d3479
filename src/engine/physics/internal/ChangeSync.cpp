// Taking in what code changed since the last step: fields of the components
// and transforms moved by hand.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Simulation.h"

namespace engine::physics {

void Simulation::SyncBodies() {
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (!b.body) continue;
        const Rigidbody& rb = *b.owner;
        if (rb.isKinematic != b.isKinematic) b.shapeDirty = true;  // the rebuild switches the mode
        if (rb.mass != b.mass && !b.isKinematic) {
            ApplyMass(b);
            Wake(b);
        }
        if (rb.constraints != b.constraints) {
            ApplyConstraints(b);
            Wake(b);
        }
        if (rb.useGravity != b.useGravity) {
            b.useGravity = rb.useGravity;
            Wake(b);
        }
        const Transform& t = *rb.transform();
        if (b.watch.Changed(t, nullptr)) {
            // Moved by code: the body jumps there, keeping its velocity.
            if (!(t.lossyScale() == b.scale)) b.shapeDirty = true;
            Teleport(b, WorldPose(t));
            bodiesChanged_ = true;
        }
        if (b.moveTarget) {
            Wake(b);
            if (b.isKinematic) {
                b.kinematicMove = true;
                b.moveFrom = b.objectPose();
                b.moveTo = *b.moveTarget;
            } else {
                Teleport(b, *b.moveTarget);
            }
            b.moveTarget.reset();
        }
    }
}

void Simulation::SyncColliders() {
    for (auto& record : colliders_) {
        ColliderRecord& r = *record;
        if (!r.placed) continue;
        const Collider& c = *r.collider;
        const Transform& t = *c.transform();
        const Transform* until = r.body ? r.body->owner->transform() : nullptr;
        // Changes of shape, kind or place within a body rebuild the collider.
        const bool moved = r.watch.Changed(t, until);
        const bool rebuild = c.isTrigger != r.isTrigger || !(c.geometry() == r.geometry);
        if (rebuild || (moved && (r.body || !(t.lossyScale() == r.scale) || NearestBody(c)))) {
            Unplace(r);
            unplaced_.push_back(&r);
            continue;
        }
        if (moved) {
            WakeAround(*r.object);  // where it was
            r.object->setWorldTransform(WorldPose(t) * ShapeOffset(r.geometry, r.scale));
            scene_.world().updateSingleAabb(r.object.get());
            WakeAround(*r.object);  // and where it is
            r.watch.Capture(t, nullptr);
        }
        if (!(c.material == r.material)) {
            r.material = c.material;
            // Materials mix into new contact points only: drop the old ones.
            if (btCollisionObject* o = ObjectOf(r); o && o->getBroadphaseHandle()) {
                scene_.world().getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(),
                                                                                               &scene_.dispatcher());
                WakeAround(*o);
            }
        }
        if (c.gameObject()->layer != r.layer) {
            r.layer = c.gameObject()->layer;
            if (btCollisionObject* o = ObjectOf(r)) Refresh(*o);
        }
    }
}

}  // namespace engine::physics
