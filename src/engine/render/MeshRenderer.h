#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"

namespace engine {

enum class PrimitiveMesh { Box, Sphere, Cylinder, Capsule, Ramp, Extrusion };

template <>
struct EnumNames<PrimitiveMesh> {
    static constexpr std::array values{
        std::pair{"Box", PrimitiveMesh::Box},           std::pair{"Sphere", PrimitiveMesh::Sphere},
        std::pair{"Cylinder", PrimitiveMesh::Cylinder}, std::pair{"Capsule", PrimitiveMesh::Capsule},
        std::pair{"Ramp", PrimitiveMesh::Ramp},         std::pair{"Extrusion", PrimitiveMesh::Extrusion}};
};

// Draws a primitive shape (sized by the object's scale) with a material.
class MeshRenderer : public Component {
    ENGINE_COMPONENT(MeshRenderer)
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    // Extrusion only: the outline in the x/y plane and its depth along z.
    std::vector<Vector2> profile;
    float depth = 1.0f;
    Material material;
    bool castShadows = true;
    bool receiveShadows = true;

    void SetTransparent(bool transparent) { material.transparent = transparent; }
    void SetColor(Color color) { material.color = color; }

    static const std::vector<MeshRenderer*>& enabledRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
