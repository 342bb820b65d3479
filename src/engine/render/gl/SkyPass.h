#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

// The sky gradient behind everything, drawn as one screen-covering triangle at the far plane.
class SkyPass {
public:
    SkyPass();
    void Draw(const Sky& sky, const glm::mat4& viewProjection, bool orthographic, RenderStats& stats);

private:
    ShaderProgram program_;
    VertexArray empty_;
};

}  // namespace engine::gl
