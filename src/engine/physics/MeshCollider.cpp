#include "engine/physics/MeshCollider.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshCollider, Collider) {
    t.field("convex", &MeshCollider::convex);
    t.field("profile", &MeshCollider::profile);
    t.field("depth", &MeshCollider::depth);
    t.field("vertices", &MeshCollider::vertices);
    t.field("triangles", &MeshCollider::triangles);
}

void MeshCollider::SetProfile(std::vector<Vector2> points, float extrusionDepth) {
    profile = std::move(points);
    depth = extrusionDepth;
    ++version_;
}

void MeshCollider::SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles) {
    vertices = std::move(meshVertices);
    triangles = std::move(meshTriangles);
    profile.clear();
    ++version_;
}

ColliderGeometry MeshCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Mesh;
    g.center = center;
    g.convex = convex;
    g.profile = &profile;
    g.depth = depth;
    g.vertices = &vertices;
    g.triangles = &triangles;
    g.meshVersion = version_;
    return g;
}

}  // namespace engine
