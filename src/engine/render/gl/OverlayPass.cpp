#include "engine/render/gl/OverlayPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

namespace {
// Flat on the picture, over everything drawn before, in the order given.
constexpr DrawState kOverScene{.depthTest = false, .blend = true};

bool Opaque(const OverlayQuad& q) {
    if (q.image) return false;  // a picture may have see-through pixels
    if (!q.cornerColors) return q.color.a >= 1.0f;
    return std::all_of(q.cornerColors->begin(), q.cornerColors->end(), [](const Color& c) { return c.a >= 1.0f; });
}

bool Covers(const OverlayQuad& q, Vector2 screen) {
    const bool clipped = !(q.clipMin == q.clipMax);
    return !clipped && Opaque(q) && q.min.x <= 0 && q.min.y <= 0 && q.max.x >= screen.x && q.max.y >= screen.y;
}
}  // namespace

OverlayPass::OverlayPass(TextureCache& textures)
    : textures_(textures),
      program_("overlay", shaders::kOverlayVertex, shaders::kOverlayFragment),
      vertexArray_(MakeVertexArray()),
      vertices_(MakeBuffer()) {
    program_.Use();
    glUniform1i(program_.uniform("uTexture"), 0);
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

void OverlayPass::Append(const OverlayQuad& q) {
    const GLuint texture = textures_.Overlay(q.image, q.revision);
    if (runs_.empty() || runs_.back().texture != texture || !(runs_.back().clipMin == q.clipMin) ||
        !(runs_.back().clipMax == q.clipMax))
        runs_.push_back({texture, q.clipMin, q.clipMax, static_cast<GLint>(vertexData_.size()), 0});
    auto vertex = [&](int corner, float x, float y, float u, float v) {
        const Color c = q.cornerColors ? (*q.cornerColors)[static_cast<std::size_t>(corner)] : q.color;
        vertexData_.push_back({x, y, u, v, {c.r, c.g, c.b, c.a}});
    };
    vertex(0, q.min.x, q.min.y, q.uvMin.x, q.uvMin.y);
    vertex(1, q.max.x, q.min.y, q.uvMax.x, q.uvMin.y);
    vertex(2, q.max.x, q.max.y, q.uvMax.x, q.uvMax.y);
    vertex(0, q.min.x, q.min.y, q.uvMin.x, q.uvMin.y);
    vertex(2, q.max.x, q.max.y, q.uvMax.x, q.uvMax.y);
    vertex(3, q.min.x, q.max.y, q.uvMin.x, q.uvMax.y);
    runs_.back().count += 6;
}

void OverlayPass::Build(int width, int height, RenderStats& stats) {
    std::vector<ScreenOverlay*> overlays = ScreenOverlay::All();
    std::stable_sort(overlays.begin(), overlays.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    vertexData_.clear();
    runs_.clear();
    coversTheScreen_ = false;
    textures_.BeginFrame();
    screen_ = Vector2{static_cast<float>(width), static_cast<float>(height)};
    for (ScreenOverlay* overlay : overlays) {
        list_.Clear();
        overlay->BuildOverlay(list_, screen_);
        for (const OverlayQuad& quad : list_.quads()) {
            Append(quad);
            coversTheScreen_ = coversTheScreen_ || Covers(quad, screen_);
        }
        stats.overlayQuads += static_cast<int>(list_.quads().size());
    }
    textures_.PruneOverlays();
}

void OverlayPass::Draw(RenderStats& stats) {
    if (runs_.empty()) return;
    const auto height = static_cast<GLint>(screen_.y);
    program_.Use();
    glUniform2f(program_.uniform("uScreen"), screen_.x, screen_.y);
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData_.size() * sizeof(Vertex)), vertexData_.data(),
                 GL_STREAM_DRAW);
    const ScopedDrawState state(kOverScene);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : runs_) {
        const bool clipped = !(run.clipMin == run.clipMax);
        if (clipped) {
            // Scissor boxes count from the bottom-left corner.
            glEnable(GL_SCISSOR_TEST);
            const auto x = static_cast<GLint>(std::floor(run.clipMin.x));
            const auto top = static_cast<GLint>(std::floor(run.clipMin.y));
            const auto w = static_cast<GLsizei>(std::ceil(run.clipMax.x) - std::floor(run.clipMin.x));
            const auto h = static_cast<GLsizei>(std::ceil(run.clipMax.y) - std::floor(run.clipMin.y));
            glScissor(x, height - top - h, std::max(w, 0), std::max(h, 0));
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++stats.drawCalls;
        if (clipped) glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(0);
}

}  // namespace engine::gl
