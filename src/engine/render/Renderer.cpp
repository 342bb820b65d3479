#include "engine/render/Renderer.h"

#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneBatcher.h"
#include "engine/render/gl/BackgroundPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShadowPass.h"

namespace engine {

namespace {
Renderer* activeRenderer = nullptr;
std::function<Renderer&()> rendererOpener;

glm::vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// The ambient light, the fog and the main light, as seen from this view; shadows come from the shadow pass.
gl::SceneLighting LightingFor(const CameraView& view, const glm::mat4& viewProjection) {
    gl::SceneLighting lighting;
    lighting.viewProjection = viewProjection;
    lighting.camera = view.position;
    lighting.ambient = Rgb(RenderSettings::ambientLight());
    lighting.fog = RenderSettings::fog();
    lighting.fogColor = Rgb(RenderSettings::fogColor());
    lighting.fogRange = {RenderSettings::fogStart(), RenderSettings::fogEnd()};
    if (const Light* light = Light::main()) {
        lighting.toLight = -glm::normalize(ToGlm(light->transform()->forward()));
        lighting.lightColor = Rgb(light->color) * light->intensity;
    }
    return lighting;
}

// Every camera fills its whole target, so one that clears the colour covers all drawn there before it.
bool CoversItsTarget(const Camera& camera) {
    return camera.clearFlags == Camera::ClearFlags::Skybox || camera.clearFlags == Camera::ClearFlags::SolidColor;
}

// Whether a camera after `cameras[index]` (in drawing order) covers its picture before anyone sees it.
bool HiddenByALaterCamera(const std::vector<Camera*>& cameras, size_t index) {
    const Camera& camera = *cameras[index];
    for (size_t later = index + 1; later < cameras.size(); ++later)
        if (cameras[later]->targetTexture == camera.targetTexture && CoversItsTarget(*cameras[later])) return true;
    return false;
}
}  // namespace

struct Renderer::Passes {
    explicit Passes(std::filesystem::path contentDir)
        : instances(gl::MakeBuffer()),
          meshCache(instances.get()),
          textures(std::move(contentDir)),
          batcher(meshCache, textures),
          meshes(meshCache, instances.get()),
          shadows(meshes),
          overlays(textures) {}

    gl::Buffer instances;
    gl::MeshCache meshCache;
    gl::TextureCache textures;
    SceneBatcher batcher;
    gl::MeshPass meshes;
    gl::ShadowPass shadows;
    gl::BackgroundPass background;
    gl::ParticlePass particles;
    gl::OverlayPass overlays;
};

Renderer::Renderer(std::filesystem::path contentDir)
    : passes_(std::make_unique<Passes>(std::move(contentDir))),
      frame_(std::make_unique<gl::RenderTarget>(Screen::width(), Screen::height(), 24)) {
    if (activeRenderer) throw std::logic_error("only one renderer may exist at a time");
    activeRenderer = this;
}

Renderer::~Renderer() { activeRenderer = nullptr; }

Renderer* Renderer::active() {
    if (!activeRenderer && rendererOpener) return &rendererOpener();
    return activeRenderer;
}

void Renderer::SetOpener(std::function<Renderer&()> opener) { rendererOpener = std::move(opener); }

const gl::RenderTarget& Renderer::frame() const { return *frame_; }

void Renderer::DrawFrame(int width, int height) {
    stats_ = {};
    frame_->Resize(width, height);
    frame_->Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::OverlayPass& overlays = passes_->overlays;
    overlays.Build(frame_->width(), frame_->height(), stats_);
    // While one camera hands over to another, or a fade hides the screen, only the pictures that
    // will be seen are drawn.
    const std::vector<Camera*> cameras = Camera::allCameras();
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (HiddenByALaterCamera(cameras, i)) continue;
        Camera& camera = *cameras[i];
        if (!camera.targetTexture && overlays.coversTheScreen()) continue;
        DrawCamera(camera, camera.targetTexture ? camera.targetTexture->target() : *frame_);
    }
    frame_->Bind();
    overlays.Draw(stats_);
}

void Renderer::RenderCamera(Camera& camera) {
    DrawCamera(camera, camera.targetTexture ? camera.targetTexture->target() : *frame_);
}

void Renderer::DrawCamera(Camera& camera, gl::RenderTarget& target) {
    ++stats_.cameras;
    Passes& p = *passes_;
    const float aspect = static_cast<float>(target.width()) / static_cast<float>(target.height());
    const CameraView view = MakeCameraView(camera, aspect);
    const glm::mat4 viewProjection = view.projection * view.view;
    p.batcher.Build(viewProjection, view.position);
    gl::SceneLighting lighting = LightingFor(view, viewProjection);

    p.shadows.Draw(p.batcher, view, lighting, stats_);
    target.Bind();
    p.background.Clear(camera);
    p.meshes.DrawOpaque(p.batcher.opaque(), lighting, stats_);
    p.background.DrawSky(camera, viewProjection, stats_);
    p.meshes.DrawTransparent(p.batcher.transparent(), lighting, stats_);
    p.particles.Draw(view.view, viewProjection, view.position, stats_);
}

Image Renderer::CaptureFrame() const {
    Image image = frame_->Read();
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
