#include "engine/render/gl/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

namespace {
// At the far plane, behind everything drawn before it; it leaves no depth.
constexpr DrawState kBehindAll{.depthWrite = false};
}  // namespace

SkyPass::SkyPass() : program_("sky", shaders::kSkyVertex, shaders::kSkyFragment), empty_(MakeVertexArray()) {}

void SkyPass::Draw(const Sky& sky, const glm::mat4& viewProjection, bool orthographic, RenderStats& stats) {
    program_.Use();
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(program_.uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(program_.uniform("uTop"), sky.top.r, sky.top.g, sky.top.b);
    glUniform3f(program_.uniform("uHorizon"), sky.horizon.r, sky.horizon.g, sky.horizon.b);
    glUniform3f(program_.uniform("uBottom"), sky.bottom.r, sky.bottom.g, sky.bottom.b);
    glUniform1i(program_.uniform("uOrthographic"), orthographic ? 1 : 0);
    const ScopedDrawState state(kBehindAll);
    glBindVertexArray(empty_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats.drawCalls;
}

}  // namespace engine::gl
