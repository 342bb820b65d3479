#include "engine/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include <LinearMath/btGeometryUtil.h>
#include <spdlog/spdlog.h>

#include "engine/physics/internal/BulletMath.h"

namespace engine::physics {

namespace {

// Hulls keep a thin margin: Bullet adds it outside the points.
constexpr btScalar kHullMargin = 0.005f;

btVector3 absScale(Vector3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// The mesh's points (profiles extruded along z) and triangles, scaled.
void meshData(const ColliderGeometry& g, const btVector3& scale, std::vector<btVector3>& points,
              std::vector<int>& triangles) {
    if (g.profile && !g.profile->empty()) {
        const btScalar half = g.depth * 0.5f;
        for (const Vector2& p : *g.profile) {
            points.emplace_back(p.x, p.y, -half);
            points.emplace_back(p.x, p.y, half);
        }
        // One quad per pair of neighbours, wound so a profile drawn left to right faces up.
        for (int i = 0; i + 1 < static_cast<int>(g.profile->size()); ++i) {
            const int a0 = 2 * i, a1 = 2 * i + 1, b0 = 2 * i + 2, b1 = 2 * i + 3;
            triangles.insert(triangles.end(), {a0, b1, b0, a0, a1, b1});
        }
    } else if (g.vertices) {
        for (const Vector3& v : *g.vertices) points.push_back(ToBt(v));
        if (g.triangles) triangles = *g.triangles;
    }
    for (btVector3& p : points) p *= scale;
}

void buildHull(ShapeHolder& out, const std::vector<btVector3>& points) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const btVector3& p : points) hull->addPoint(p, false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    btAlignedObjectArray<btVector3> vertices, planes;
    for (const btVector3& p : points) vertices.push_back(p);
    btGeometryUtil::getPlaneEquationsFromVertices(vertices, planes);
    for (int i = 0; i < planes.size(); ++i) out.planes.push_back(planes[i]);
    btVector3 lo, hi;
    hull->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    out.volume = extent.x() * extent.y() * extent.z();
    out.shape = std::move(hull);
}

bool buildTriangles(ShapeHolder& out, const std::vector<btVector3>& points, const std::vector<int>& triangles) {
    const int count = static_cast<int>(points.size());
    out.mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) return false;
        out.mesh->addTriangle(points[static_cast<size_t>(a)], points[static_cast<size_t>(b)],
                              points[static_cast<size_t>(c)]);
    }
    if (out.mesh->getNumTriangles() == 0) return false;
    auto shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
    // Edge data lets wheels roll across the seams between triangles without bumping.
    out.edges = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(shape.get(), out.edges.get());
    out.shape = std::move(shape);
    out.concave = true;
    return true;
}

void buildMesh(ShapeHolder& out, const ColliderGeometry& g, const btVector3& scale, bool convexOnly) {
    std::vector<btVector3> points;
    std::vector<int> triangles;
    meshData(g, scale, points, triangles);
    if (points.empty()) {
        spdlog::warn("mesh collider without points: it collides with nothing");
        out.shape = std::make_unique<btEmptyShape>();
        return;
    }
    if (g.convex || convexOnly) {
        buildHull(out, points);
    } else if (!buildTriangles(out, points, triangles)) {
        spdlog::warn("mesh collider triangles are missing or name points it lacks: using its convex hull");
        out.mesh.reset();
        buildHull(out, points);
    }
}

}  // namespace

std::unique_ptr<ShapeHolder> BuildShape(const ColliderGeometry& g, Vector3 worldScale, bool convexOnly) {
    auto out = std::make_unique<ShapeHolder>();
    out->kind = g.kind;
    const btVector3 scale = absScale(worldScale);
    switch (g.kind) {
        case ColliderGeometry::Kind::Box: {
            out->halfExtents = absScale(g.size) * scale * 0.5f;
            out->shape = std::make_unique<btBoxShape>(out->halfExtents);
            out->volume = 8 * out->halfExtents.x() * out->halfExtents.y() * out->halfExtents.z();
            break;
        }
        case ColliderGeometry::Kind::Sphere: {
            out->radius = std::fabs(g.radius) * scale[scale.maxAxis()];
            out->shape = std::make_unique<btSphereShape>(out->radius);
            out->volume = 4.0f / 3.0f * SIMD_PI * out->radius * out->radius * out->radius;
            break;
        }
        case ColliderGeometry::Kind::Capsule: {
            out->axis = std::clamp(g.direction, 0, 2);
            const btScalar across = std::max(scale[(out->axis + 1) % 3], scale[(out->axis + 2) % 3]);
            out->radius = std::fabs(g.radius) * across;
            out->halfLength = std::max(std::fabs(g.height) * scale[out->axis] * 0.5f - out->radius, btScalar(0));
            if (out->axis == 0)
                out->shape = std::make_unique<btCapsuleShapeX>(out->radius, 2 * out->halfLength);
            else if (out->axis == 1)
                out->shape = std::make_unique<btCapsuleShape>(out->radius, 2 * out->halfLength);
            else
                out->shape = std::make_unique<btCapsuleShapeZ>(out->radius, 2 * out->halfLength);
            out->volume = SIMD_PI * out->radius * out->radius * (2 * out->halfLength + 4.0f / 3.0f * out->radius);
            break;
        }
        case ColliderGeometry::Kind::Mesh: buildMesh(*out, g, scale, convexOnly); break;
    }
    return out;
}

btTransform ShapeOffset(const ColliderGeometry& g, Vector3 scale) {
    return btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(g.center, scale)));
}

bool Contains(const ShapeHolder& s, const btVector3& p) {
    switch (s.kind) {
        case ColliderGeometry::Kind::Box:
            return std::fabs(p.x()) < s.halfExtents.x() && std::fabs(p.y()) < s.halfExtents.y() &&
                   std::fabs(p.z()) < s.halfExtents.z();
        case ColliderGeometry::Kind::Sphere: return p.length2() < s.radius * s.radius;
        case ColliderGeometry::Kind::Capsule: {
            btVector3 onAxis(0, 0, 0);
            onAxis[s.axis] = std::clamp(p[s.axis], -s.halfLength, s.halfLength);
            return (p - onAxis).length2() < s.radius * s.radius;
        }
        case ColliderGeometry::Kind::Mesh:
            if (s.concave || s.planes.empty()) return false;
            return std::all_of(s.planes.begin(), s.planes.end(),
                               [&](const btVector3& n) { return n.dot(p) + n[3] < 0; });
    }
    return false;
}

}  // namespace engine::physics
