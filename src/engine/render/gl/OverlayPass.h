#pragma once

#include <vector>

#include "engine/render/RenderStats.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {

// Every registered ScreenOverlay's quads, lowest order first, alpha-blended
// over the scene; neighbouring quads with the same texture and clip share a draw.
class OverlayPass {
public:
    explicit OverlayPass(TextureCache& textures);
    // Gathers this frame's quads for a screen of this size.
    void Build(int width, int height, RenderStats& stats);
    // Whether one of them paints every pixel of the screen opaquely (a fade from black), so nothing
    // drawn under it shows.
    bool coversTheScreen() const { return coversTheScreen_; }
    // Draws the quads gathered last.
    void Draw(RenderStats& stats);

private:
    struct Vertex {
        float x, y, u, v;
        float color[4];
    };
    struct Run {
        GLuint texture;
        Vector2 clipMin, clipMax;
        GLint first;
        GLsizei count;
    };

    void Append(const OverlayQuad& quad);

    TextureCache& textures_;
    ShaderProgram program_;
    VertexArray vertexArray_;
    Buffer vertices_;
    OverlayDrawList list_;
    std::vector<Vertex> vertexData_;
    std::vector<Run> runs_;
    Vector2 screen_;
    bool coversTheScreen_ = false;
};

}  // namespace engine::gl
