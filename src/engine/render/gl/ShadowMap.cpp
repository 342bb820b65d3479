#include "engine/render/gl/ShadowMap.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine::gl {

void ShadowMap::BeginRender(int resolution) {
    if (resolution != resolution_) {
        resolution_ = resolution;
        texture_ = MakeTexture();
        glBindTexture(GL_TEXTURE_2D, texture_.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        framebuffer_ = MakeFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.get(), 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glViewport(0, 0, resolution_, resolution_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

glm::mat4 ShadowMap::LightViewProjection(const glm::vec3& lightDirection, const glm::vec3& centre, float radius,
                                         int resolution) {
    const glm::vec3 forward = glm::normalize(lightDirection);
    const glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Casters behind the box (tall towers, the sky side) still throw shadows into it.
    const float reach = radius * 4.0f;
    glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), forward, up);
    glm::vec4 c = view * glm::vec4(centre, 1.0f);
    const float texel = 2.0f * radius / static_cast<float>(resolution);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const glm::mat4 projection =
        glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - reach, c.z + radius);
    return projection * view;
}

}  // namespace engine::gl
