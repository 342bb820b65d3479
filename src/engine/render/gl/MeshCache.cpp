#include "engine/render/gl/MeshCache.h"

#include <tuple>

namespace engine::gl {

bool MeshCache::ExtrusionKey::operator<(const ExtrusionKey& other) const {
    if (depth != other.depth) return depth < other.depth;
    return std::lexicographical_compare(profile.begin(), profile.end(), other.profile.begin(), other.profile.end(),
                                        [](Vector2 a, Vector2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
}

const GpuMesh& MeshCache::Get(const MeshRenderer& renderer) {
    if (renderer.mesh == PrimitiveMesh::Extrusion) {
        auto [it, added] = extrusions_.try_emplace(ExtrusionKey{renderer.profile, renderer.depth});
        if (added) it->second = Upload(primitives::Extrusion(renderer.profile, renderer.depth));
        return *it->second;
    }
    auto& slot = primitives_[static_cast<size_t>(renderer.mesh)];
    if (!slot) {
        switch (renderer.mesh) {
            case PrimitiveMesh::Box: slot = Upload(primitives::Box()); break;
            case PrimitiveMesh::Sphere: slot = Upload(primitives::Sphere()); break;
            case PrimitiveMesh::Cylinder: slot = Upload(primitives::Cylinder()); break;
            case PrimitiveMesh::Capsule: slot = Upload(primitives::Capsule()); break;
            case PrimitiveMesh::Ramp:
            case PrimitiveMesh::Extrusion: slot = Upload(primitives::Ramp()); break;
        }
    }
    return *slot;
}

std::unique_ptr<GpuMesh> MeshCache::Upload(const MeshData& data) {
    auto mesh = std::make_unique<GpuMesh>();
    mesh->id = ++nextId_;
    mesh->indexCount = static_cast<GLsizei>(data.indices.size());
    mesh->boundingRadius = data.boundingRadius();
    mesh->vertexArray = MakeVertexArray();
    mesh->vertices = MakeBuffer();
    mesh->indices = MakeBuffer();
    glBindVertexArray(mesh->vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    for (GLuint location = 3; location <= 11; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return mesh;
}

void MeshCache::BindInstances(const GpuMesh& mesh, size_t first) const {
    glBindVertexArray(mesh.vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const size_t base = first * sizeof(MeshInstance);
    auto attribute = [&](GLuint location, GLint size, size_t offset) {
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
    };
    for (GLuint column = 0; column < 4; ++column)
        attribute(3 + column, 4, offsetof(MeshInstance, model) + size_t{column} * 4 * sizeof(float));
    for (GLuint column = 0; column < 3; ++column)
        attribute(7 + column, 3, offsetof(MeshInstance, normalMatrix) + size_t{column} * 3 * sizeof(float));
    attribute(10, 4, offsetof(MeshInstance, color));
    attribute(11, 4, offsetof(MeshInstance, extra));
}

}  // namespace engine::gl
