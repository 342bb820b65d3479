#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderGeometry.h"

namespace engine::physics {

// A Bullet shape built from a collider, with the data it points into.
struct ShapeHolder {
    // Declared before `shape`, which refers to them and so must go first.
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btTriangleInfoMap> edges;
    std::unique_ptr<btCollisionShape> shape;

    ColliderGeometry::Kind kind = ColliderGeometry::Kind::Box;
    bool concave = false;
    btVector3 halfExtents{0, 0, 0};  // box
    btScalar radius = 0;             // sphere, capsule
    btScalar halfLength = 0;         // capsule: half the straight part
    int axis = 1;                    // capsule
    std::vector<btVector3> planes;   // convex hull faces: n·p + d <= 0 inside (d in w)
    btScalar volume = 0;
};

// Builds the shape of a collider whose object has world scale `scale`; the
// shape sits at the collider's (scaled) center, see ShapeOffset. Meshes become
// convex hulls when asked to or when `convexOnly`.
std::unique_ptr<ShapeHolder> BuildShape(const ColliderGeometry& geometry, Vector3 scale, bool convexOnly);
// Where the shape sits in its object's (unscaled) frame.
btTransform ShapeOffset(const ColliderGeometry& geometry, Vector3 scale);
// Whether a point in the shape's frame lies strictly inside it; never for triangle meshes.
bool Contains(const ShapeHolder& shape, const btVector3& point);

}  // namespace engine::physics
