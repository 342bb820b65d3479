#pragma once

#include <map>

#include <glm/glm.hpp>

#include "engine/render/RenderStats.h"
#include "engine/render/SceneBatcher.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

// Light, shadow and fog as the mesh program needs them for one view.
struct SceneLighting {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 camera{0.0f};
    glm::vec3 toLight{0, 1, 0};
    glm::vec3 lightColor{0.0f};
    glm::vec3 ambient{1.0f};
    glm::mat4 lightViewProjection{1.0f};
    GLuint shadowMap = 0;  // 0: no shadows
    int shadowFilter = 0;
    float shadowTexel = 0.0f;
    float shadowStrength = 0.0f;
    bool fog = false;
    glm::vec3 fogColor{0.0f};
    glm::vec2 fogRange{0.0f, 1.0f};
};

// Draws batched meshes: lit and shaded in colour, or depth only into a shadow map.
class MeshPass {
public:
    explicit MeshPass(MeshCache& meshes, GLuint instanceBuffer);

    // Solid meshes: depth tested and written, back faces culled.
    void DrawOpaque(const BatchedMeshes& meshes, const SceneLighting& lighting, RenderStats& stats);
    // See-through meshes over the solid ones: blended, depth tested but not written.
    void DrawTransparent(const BatchedMeshes& meshes, const SceneLighting& lighting, RenderStats& stats);
    // Depth only, in the caller's draw state (the shadow pass's).
    void DrawDepth(const BatchedMeshes& meshes, const glm::mat4& lightViewProjection, RenderStats& stats);

private:
    void DrawLit(const BatchedMeshes& meshes, const SceneLighting& lighting, RenderStats& stats);
    // The lit program for this shadow filter (0: no shadows), built when first needed.
    ShaderProgram& LitProgram(int shadowTaps);
    void Submit(const BatchedMeshes& meshes, bool bindTextures, RenderStats& stats);

    MeshCache& meshes_;
    GLuint instanceBuffer_;
    std::map<int, ShaderProgram> lit_;
    ShaderProgram depth_;
};

}  // namespace engine::gl
