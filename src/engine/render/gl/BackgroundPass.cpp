#include "engine/render/gl/BackgroundPass.h"

#include "engine/render/Camera.h"

namespace engine::gl {

void BackgroundPass::Clear(const Camera& camera) {
    switch (camera.clearFlags) {
        case Camera::ClearFlags::Skybox:
        case Camera::ClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case Camera::ClearFlags::SolidColor: {
            const Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::ClearFlags::Nothing: break;
    }
}

void BackgroundPass::DrawSky(const Camera& camera, const glm::mat4& viewProjection, RenderStats& stats) {
    if (camera.clearFlags == Camera::ClearFlags::Skybox)
        sky_.Draw(RenderSettings::sky(), viewProjection, camera.orthographic, stats);
}

}  // namespace engine::gl
