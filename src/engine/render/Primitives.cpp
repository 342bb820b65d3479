#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/MeshData.h"
#include "engine/render/PolygonTriangulation.h"

namespace engine {

float MeshData::boundingRadius() const {
    float r2 = 0.0f;
    for (const MeshVertex& v : vertices) r2 = std::max(r2, v.position.sqrMagnitude());
    return std::sqrt(r2);
}

namespace primitives {

namespace {

constexpr float kPi = 3.14159265358979f;

// Appends a flat quad a-b-c-d (counter-clockwise seen from outside).
void AddQuad(MeshData& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, normal, {0, 0}});
    mesh.vertices.push_back({b, normal, {1, 0}});
    mesh.vertices.push_back({c, normal, {1, 1}});
    mesh.vertices.push_back({d, normal, {0, 1}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AddTriangle(MeshData& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, normal, {0, 0}});
    mesh.vertices.push_back({b, normal, {1, 0}});
    mesh.vertices.push_back({c, normal, {0, 1}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// Indices of a grid of (columns + 1) x (rows + 1) vertices laid out row by row.
void AddGridIndices(MeshData& mesh, std::uint32_t base, int columns, int rows) {
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t i = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + stride, i + 1, i + stride + 1, i + stride});
        }
}

// A surface of revolution around y from a list of (radius, y, normal radius, normal y) rings.
struct Ring {
    float radius, y, normalRadius, normalY, v;
};

MeshData Lathe(const std::vector<Ring>& rings, int slices) {
    MeshData mesh;
    for (const Ring& ring : rings)
        for (int s = 0; s <= slices; ++s) {
            const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            const float cx = std::cos(angle), cz = std::sin(angle);
            mesh.vertices.push_back({{ring.radius * cx, ring.y, ring.radius * cz},
                                     Vector3{ring.normalRadius * cx, ring.normalY, ring.normalRadius * cz}.normalized(),
                                     {static_cast<float>(s) / static_cast<float>(slices), ring.v}});
        }
    AddGridIndices(mesh, 0, slices, static_cast<int>(rings.size()) - 1);
    return mesh;
}

void AddDisc(MeshData& mesh, float y, float radius, int slices, bool facingUp) {
    const Vector3 normal{0, facingUp ? 1.0f : -1.0f, 0};
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    for (int s = 0; s <= slices; ++s) {
        const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
        const float cx = std::cos(angle), cz = std::sin(angle);
        mesh.vertices.push_back({{radius * cx, y, radius * cz}, normal, {0.5f + 0.5f * cx, 0.5f + 0.5f * cz}});
    }
    for (int s = 0; s < slices; ++s) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(s);
        if (facingUp)
            mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
        else
            mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
    }
}

}  // namespace

MeshData Box() {
    MeshData mesh;
    const float h = 0.5f;
    AddQuad(mesh, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, -1});  // front, toward the camera
    AddQuad(mesh, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {0, 0, 1});
    AddQuad(mesh, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, {1, 0, 0});
    AddQuad(mesh, {-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-1, 0, 0});
    AddQuad(mesh, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, {0, 1, 0});
    AddQuad(mesh, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, {0, -1, 0});
    return mesh;
}

MeshData Sphere(int slices, int stacks) {
    std::vector<Ring> rings;
    for (int i = 0; i <= stacks; ++i) {
        const float phi = kPi * static_cast<float>(i) / static_cast<float>(stacks);  // 0 at the bottom
        const float r = std::sin(phi), y = -std::cos(phi);
        rings.push_back({0.5f * r, 0.5f * y, r, y, static_cast<float>(i) / static_cast<float>(stacks)});
    }
    return Lathe(rings, slices);
}

MeshData Cylinder(int slices) {
    MeshData mesh = Lathe({{0.5f, -1.0f, 1, 0, 0}, {0.5f, 1.0f, 1, 0, 1}}, slices);
    AddDisc(mesh, 1.0f, 0.5f, slices, true);
    AddDisc(mesh, -1.0f, 0.5f, slices, false);
    return mesh;
}

MeshData Capsule(int slices, int capStacks) {
    std::vector<Ring> rings;
    for (int i = 0; i <= capStacks; ++i) {  // bottom hemisphere
        const float phi = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(capStacks);
        const float r = std::sin(phi), y = -std::cos(phi);
        rings.push_back(
            {0.5f * r, -0.5f + 0.5f * y, r, y, 0.25f * static_cast<float>(i) / static_cast<float>(capStacks)});
    }
    for (int i = 0; i <= capStacks; ++i) {  // top hemisphere
        const float phi = 0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(capStacks);
        const float r = std::sin(phi), y = -std::cos(phi);
        rings.push_back(
            {0.5f * r, 0.5f + 0.5f * y, r, y, 0.75f + 0.25f * static_cast<float>(i) / static_cast<float>(capStacks)});
    }
    return Lathe(rings, slices);
}

MeshData Ramp() {
    MeshData mesh;
    const float h = 0.5f;
    const Vector3 slope = Vector3{-1, 1, 0}.normalized();
    AddQuad(mesh, {-h, -h, -h}, {h, h, -h}, {h, h, h}, {-h, -h, h}, slope);
    AddQuad(mesh, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, {1, 0, 0});
    AddQuad(mesh, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, {0, -1, 0});
    AddTriangle(mesh, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {0, 0, -1});
    AddTriangle(mesh, {h, -h, h}, {-h, -h, h}, {h, h, h}, {0, 0, 1});
    return mesh;
}

MeshData Extrusion(const std::vector<Vector2>& profile, float depth) {
    MeshData mesh;
    if (profile.size() < 3) return mesh;
    std::vector<Vector2> outline = profile;
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());  // counter-clockwise from here on
    const float front = -0.5f * depth, back = 0.5f * depth;
    const std::vector<std::uint32_t> cap = TriangulatePolygon(outline);

    Vector2 low = outline[0], high = outline[0];
    for (Vector2 p : outline) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Vector2 span{std::max(high.x - low.x, 1e-6f), std::max(high.y - low.y, 1e-6f)};
    for (float z : {front, back}) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        const Vector3 normal{0, 0, z < 0 ? -1.0f : 1.0f};
        for (Vector2 p : outline)
            mesh.vertices.push_back({{p.x, p.y, z}, normal, {(p.x - low.x) / span.x, (p.y - low.y) / span.y}});
        for (size_t i = 0; i + 2 < cap.size(); i += 3) {
            // Counter-clockwise in x/y faces -z (the camera) in a left-handed view; the back cap turns around.
            if (z < 0)
                mesh.indices.insert(mesh.indices.end(), {base + cap[i], base + cap[i + 1], base + cap[i + 2]});
            else
                mesh.indices.insert(mesh.indices.end(), {base + cap[i], base + cap[i + 2], base + cap[i + 1]});
        }
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vector2 edge = b - a;
        const Vector3 normal = Vector3{edge.y, -edge.x, 0}.normalized();  // outward for a counter-clockwise outline
        AddQuad(mesh, {b.x, b.y, front}, {a.x, a.y, front}, {a.x, a.y, back}, {b.x, b.y, back}, normal);
    }
    return mesh;
}

}  // namespace primitives

}  // namespace engine
