#include "engine/render/SceneBatcher.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/CameraMath.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// The six planes of a view volume (Gribb and Hartmann), normals pointing inside.
struct Frustum {
    std::array<glm::vec4, 6> planes;

    explicit Frustum(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    }
    bool Touches(const glm::vec3& centre, float radius) const {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

glm::vec3 Centre(const gl::MeshInstance& instance) {
    return {instance.model[12], instance.model[13], instance.model[14]};
}

}  // namespace

void SceneBatcher::Build(const glm::mat4& viewProjection, const glm::vec3& cameraPosition) {
    items_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::enabledRenderers()) {
        if (renderer->mesh == PrimitiveMesh::Extrusion && renderer->profile.size() < 3) continue;
        const gl::GpuMesh& mesh = meshes_.Get(*renderer);
        const Material& material = renderer->material;
        const glm::mat4 model = WorldMatrix(*renderer->transform());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        Item item{};
        item.mesh = &mesh;
        item.texture = textures_.Content(material.texture);
        std::memcpy(item.instance.model, glm::value_ptr(model), sizeof item.instance.model);
        std::memcpy(item.instance.normalMatrix, glm::value_ptr(normalMatrix), sizeof item.instance.normalMatrix);
        item.instance.color[0] = material.color.r;
        item.instance.color[1] = material.color.g;
        item.instance.color[2] = material.color.b;
        item.instance.color[3] = material.transparent ? material.color.a : 1.0f;
        item.instance.extra[0] = material.tiling.x;
        item.instance.extra[1] = material.tiling.y;
        item.instance.extra[2] = material.unlit ? 0.0f : 1.0f;
        item.instance.extra[3] = renderer->receiveShadows ? 1.0f : 0.0f;
        const float scale = std::max(
            {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
        item.cullRadius = mesh.boundingRadius * scale;
        item.sortDistance = glm::distance(Centre(item.instance), cameraPosition);
        item.castShadows = renderer->castShadows && !material.transparent;
        item.transparent = material.transparent;
        items_.push_back(item);
    }

    const Frustum frustum(viewProjection);
    for (bool transparentPass : {false, true}) {
        scratch_.clear();
        for (const Item& item : items_)
            if (item.transparent == transparentPass && frustum.Touches(Centre(item.instance), item.cullRadius))
                scratch_.push_back(&item);
        if (transparentPass)
            std::stable_sort(scratch_.begin(), scratch_.end(),
                             [](const Item* a, const Item* b) { return a->sortDistance > b->sortDistance; });
        Emit(scratch_, transparentPass ? transparent_ : opaque_, transparentPass);
    }
}

void SceneBatcher::BuildCasters(const glm::mat4& lightViewProjection) {
    const Frustum frustum(lightViewProjection);
    scratch_.clear();
    for (const Item& item : items_)
        if (item.castShadows && frustum.Touches(Centre(item.instance), item.cullRadius)) scratch_.push_back(&item);
    Emit(scratch_, casters_, false);
}

void SceneBatcher::Emit(std::vector<const Item*>& items, BatchedMeshes& out, bool keepOrder) {
    out.Clear();
    if (!keepOrder)
        std::sort(items.begin(), items.end(), [](const Item* a, const Item* b) {
            return a->mesh->id != b->mesh->id ? a->mesh->id < b->mesh->id : a->texture < b->texture;
        });
    for (const Item* item : items) {
        if (out.batches.empty() || out.batches.back().mesh != item->mesh || out.batches.back().texture != item->texture)
            out.batches.push_back({item->mesh, item->texture, out.instances.size(), 0});
        out.instances.push_back(item->instance);
        ++out.batches.back().count;
    }
}

}  // namespace engine
