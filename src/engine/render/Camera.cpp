#include "engine/render/Camera.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraMath.h"
#include "engine/render/LiveSet.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
LiveSet<Camera>& cameras() {
    static LiveSet<Camera> all;
    return all;
}
}  // namespace

void Camera::OnEnable() { cameras().Add(this); }
void Camera::OnDisable() { cameras().Remove(this); }

Camera* Camera::main() {
    for (Camera* c : cameras().items())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out = cameras().items();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::Render() {
    if (Renderer* renderer = Renderer::active())
        renderer->RenderCamera(*this);
    else
        spdlog::warn("Camera::Render on \"{}\" without a renderer: nothing drawn", name());
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const CameraView view = MakeCameraView(*this, aspect());
    const glm::vec4 clip = view.projection * view.view * glm::vec4(world.x, world.y, world.z, 1.0f);
    const glm::vec4 eye = view.view * glm::vec4(world.x, world.y, world.z, 1.0f);
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {(clip.x / w * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
            (clip.y / w * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // The ray starts on the near plane; screen.z counts from the camera along forward.
    const CameraRay ray = ScreenPointToRay(screen);
    const float along = std::max(Vector3::Dot(ray.direction, transform()->forward()), 1e-6f);
    return ray.origin + ray.direction * ((screen.z - nearClipPlane) / along);
}

CameraRay Camera::ScreenPointToRay(Vector3 screen) const {
    const CameraView view = MakeCameraView(*this, aspect());
    const glm::mat4 inverse = glm::inverse(view.projection * view.view);
    const float x = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float y = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(x, y, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {{nearPoint.x, nearPoint.y, nearPoint.z},
            Vector3{farPoint.x - nearPoint.x, farPoint.y - nearPoint.y, farPoint.z - nearPoint.z}.normalized()};
}

ENGINE_REGISTER_COMPONENT(Camera, Component) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.field("clearFlags", &Camera::clearFlags);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("depth", &Camera::depth);
    t.field("orthographic", &Camera::orthographic);
    t.field("orthographicSize", &Camera::orthographicSize);
    t.method("Render", &Camera::Render);
}

}  // namespace engine
