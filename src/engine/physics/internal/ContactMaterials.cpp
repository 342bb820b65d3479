#include "engine/physics/internal/ContactMaterials.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/Records.h"

namespace engine::physics {

namespace {

// The collider behind one side of a new contact point: compound children and
// standalone shapes carry their record; a mesh triangle's parent does.
const ColliderRecord* colliderOf(const btCollisionObjectWrapper* wrap) {
    for (const btCollisionObjectWrapper* w = wrap; w; w = w->m_parent)
        if (void* record = w->getCollisionShape()->getUserPointer()) return static_cast<const ColliderRecord*>(record);
    const auto* owner = static_cast<const Owner*>(wrap->getCollisionObject()->getUserPointer());
    return owner && owner->kind == Owner::Kind::Collider ? static_cast<const ColliderRecord*>(owner) : nullptr;
}

bool onContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                    const btCollisionObjectWrapper* wrap1, int part1, int index1) {
    const ColliderRecord* a = colliderOf(wrap0);
    const ColliderRecord* b = colliderOf(wrap1);
    if (a && b) {
        const PhysicMaterial& ma = a->material;
        const PhysicMaterial& mb = b->material;
        point.m_combinedFriction =
            PhysicMaterial::Combine(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction, mb.frictionCombine);
        point.m_combinedRestitution =
            PhysicMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
    }
    // Meshes are always the second side of a convex-mesh pair; the flags make
    // the smoothing independent of which way the triangles face.
    btAdjustInternalEdgeContacts(point, wrap1, wrap0, part1, index1,
                                 BT_TRIANGLE_CONVEX_DOUBLE_SIDED | BT_TRIANGLE_CONCAVE_DOUBLE_SIDED);
    return true;
}

}  // namespace

void InstallContactMaterials() { gContactAddedCallback = &onContactAdded; }

void RemoveContactMaterials() { gContactAddedCallback = nullptr; }

}  // namespace engine::physics
