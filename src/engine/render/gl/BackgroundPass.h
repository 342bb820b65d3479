#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderStats.h"
#include "engine/render/gl/SkyPass.h"

namespace engine {
class Camera;
}

namespace engine::gl {

// What a camera's picture starts from, as its clear flags say: the sky gradient, a solid colour,
// only a cleared depth, or what the cameras before it drew. It clears in the resting draw state,
// where depth writes are on.
class BackgroundPass {
public:
    // Before the camera's meshes.
    void Clear(const Camera& camera);
    // After its solid meshes and before its see-through ones: the sky fills only the pixels the
    // solid meshes left, so none is shaded twice.
    void DrawSky(const Camera& camera, const glm::mat4& viewProjection, RenderStats& stats);

private:
    SkyPass sky_;
};

}  // namespace engine::gl
