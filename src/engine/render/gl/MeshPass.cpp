#include "engine/render/gl/MeshPass.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

namespace {
constexpr GLint kTextureUnit = 0;
constexpr GLint kShadowUnit = 1;
constexpr DrawState kOpaque{.cullBack = true};
constexpr DrawState kTransparent{.depthWrite = false, .cullBack = true, .blend = true};
}  // namespace

MeshPass::MeshPass(MeshCache& meshes, GLuint instanceBuffer)
    : meshes_(meshes),
      instanceBuffer_(instanceBuffer),
      depth_("shadow", shaders::kShadowVertex, shaders::kShadowFragment) {}

ShaderProgram& MeshPass::LitProgram(int shadowTaps) {
    if (const auto built = lit_.find(shadowTaps); built != lit_.end()) return built->second;
    const std::string fragment =
        "#version 330 core\nconst int kShadowTaps = " + std::to_string(shadowTaps) + ";\n" + shaders::kMeshFragment;
    ShaderProgram& program = lit_.try_emplace(shadowTaps, "mesh", shaders::kMeshVertex, fragment).first->second;
    program.Use();
    glUniform1i(program.uniform("uTexture"), kTextureUnit);
    glUniform1i(program.uniform("uShadowMap"), kShadowUnit);
    return program;
}

void MeshPass::DrawOpaque(const BatchedMeshes& meshes, const SceneLighting& lighting, RenderStats& stats) {
    const ScopedDrawState state(kOpaque);
    DrawLit(meshes, lighting, stats);
}

void MeshPass::DrawTransparent(const BatchedMeshes& meshes, const SceneLighting& lighting, RenderStats& stats) {
    const ScopedDrawState state(kTransparent);
    DrawLit(meshes, lighting, stats);
}

void MeshPass::DrawLit(const BatchedMeshes& meshes, const SceneLighting& l, RenderStats& stats) {
    if (meshes.batches.empty()) return;
    ShaderProgram& lit = LitProgram(l.shadowMap ? l.shadowFilter : 0);
    lit.Use();
    glUniformMatrix4fv(lit.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(l.viewProjection));
    glUniformMatrix4fv(lit.uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(l.lightViewProjection));
    glUniform3fv(lit.uniform("uCamera"), 1, glm::value_ptr(l.camera));
    glUniform3fv(lit.uniform("uToLight"), 1, glm::value_ptr(l.toLight));
    glUniform3fv(lit.uniform("uLightColor"), 1, glm::value_ptr(l.lightColor));
    glUniform3fv(lit.uniform("uAmbient"), 1, glm::value_ptr(l.ambient));
    glUniform1f(lit.uniform("uShadowTexel"), l.shadowTexel);
    glUniform1f(lit.uniform("uShadowStrength"), l.shadowStrength);
    glUniform1i(lit.uniform("uFog"), l.fog ? 1 : 0);
    glUniform3fv(lit.uniform("uFogColor"), 1, glm::value_ptr(l.fogColor));
    glUniform2fv(lit.uniform("uFogRange"), 1, glm::value_ptr(l.fogRange));
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, l.shadowMap);
    Submit(meshes, true, stats);
    stats.meshInstances += static_cast<int>(meshes.instances.size());
}

void MeshPass::DrawDepth(const BatchedMeshes& meshes, const glm::mat4& lightViewProjection, RenderStats& stats) {
    if (meshes.batches.empty()) return;
    depth_.Use();
    glUniformMatrix4fv(depth_.uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    Submit(meshes, false, stats);
    stats.shadowCasters += static_cast<int>(meshes.instances.size());
}

void MeshPass::Submit(const BatchedMeshes& meshes, bool bindTextures, RenderStats& stats) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(meshes.instances.size() * sizeof(MeshInstance));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // orphan last pass's data
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, meshes.instances.data());
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    GLuint boundTexture = 0;
    for (const DrawBatch& batch : meshes.batches) {
        if (bindTextures && batch.texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            boundTexture = batch.texture;
        }
        meshes_.BindInstances(*batch.mesh, batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace engine::gl
