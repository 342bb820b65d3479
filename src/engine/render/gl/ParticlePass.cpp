#include "engine/render/gl/ParticlePass.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

namespace {
// Blended over the scene and hidden behind solid things, but never hiding each other.
constexpr DrawState kBillboards{.depthWrite = false, .blend = true};
}  // namespace

ParticlePass::ParticlePass()
    : program_("particles", shaders::kParticleVertex, shaders::kParticleFragment),
      vertexArray_(MakeVertexArray()),
      corners_(MakeBuffer()),
      instances_(MakeBuffer()) {
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, corners_.get());
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
    const auto stride = static_cast<GLsizei>(sizeof(Billboard));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Billboard, centreSize)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Billboard, color)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

void ParticlePass::Draw(const glm::mat4& view, const glm::mat4& viewProjection, const glm::vec3& cameraPosition,
                        RenderStats& stats) {
    billboards_.clear();
    for (const ParticleSystem* system : ParticleSystem::enabledSystems())
        for (const Particle& p : system->particles()) {
            const Color c = system->ColorAt(p);
            const glm::vec3 centre{p.position.x, p.position.y, p.position.z};
            billboards_.push_back({{centre.x, centre.y, centre.z, system->SizeAt(p)},
                                   {c.r, c.g, c.b, c.a},
                                   glm::distance(centre, cameraPosition)});
        }
    if (billboards_.empty()) return;
    std::sort(billboards_.begin(), billboards_.end(),
              [](const Billboard& a, const Billboard& b) { return a.distance > b.distance; });

    const ScopedDrawState state(kBillboards);
    program_.Use();
    // The camera's right and up in the world: rows of the view's rotation.
    const glm::vec3 right{view[0][0], view[1][0], view[2][0]};
    const glm::vec3 up{view[0][1], view[1][1], view[2][1]};
    glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program_.uniform("uRight"), 1, glm::value_ptr(right));
    glUniform3fv(program_.uniform("uUp"), 1, glm::value_ptr(up));
    glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboards_.size() * sizeof(Billboard)), billboards_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(vertexArray_.get());
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(billboards_.size()));
    glBindVertexArray(0);
    ++stats.drawCalls;
    stats.particles += static_cast<int>(billboards_.size());
}

}  // namespace engine::gl
