#pragma once

#include <vector>

#include "engine/core/ComponentMacros.h"
#include "engine/physics/Collider.h"

namespace engine {

// A collider of arbitrary shape: either a profile (points in the object's x/y
// plane, each pair of neighbours one face) extruded along z over `depth`, or
// vertices with triangles (three indices each). Static meshes collide as
// triangles; convex ones, and every mesh that moves with a dynamic body, as the
// convex hull of their points. Content sets the fields once; code that changes
// the shape later calls SetProfile or SetMesh.
class MeshCollider final : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    bool convex = false;
    std::vector<Vector2> profile;
    float depth = 1.0f;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    void SetProfile(std::vector<Vector2> points, float extrusionDepth);
    void SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles);
    ColliderGeometry geometry() const override;

private:
    int version_ = 0;
};

}  // namespace engine
