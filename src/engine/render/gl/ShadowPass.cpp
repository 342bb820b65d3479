#include "engine/render/gl/ShadowPass.h"

#include "engine/platform/QualitySettings.h"
#include "engine/render/Light.h"
#include "engine/render/gl/DrawState.h"

namespace engine::gl {

namespace {
// Both faces, so open shapes (a ramp seen from below) still cast; the offset keeps lit
// surfaces from shadowing themselves.
constexpr DrawState kCasters{.depthOffsetFactor = 1.5f, .depthOffsetUnits = 3.0f};
}  // namespace

void ShadowPass::Draw(SceneBatcher& batcher, const CameraView& view, SceneLighting& lighting, RenderStats& stats) {
    const QualityDetail quality = QualitySettings::detail();
    const Light* light = Light::main();
    if (!light || !light->shadows || quality.shadowResolution <= 0) return;
    const float radius = 0.5f * quality.shadowDistance;
    lighting.lightViewProjection = ShadowMap::LightViewProjection(
        -lighting.toLight, view.position + view.forward * radius, radius, quality.shadowResolution);
    batcher.BuildCasters(lighting.lightViewProjection);
    const ScopedDrawState state(kCasters);
    map_.BeginRender(quality.shadowResolution);
    meshes_.DrawDepth(batcher.casters(), lighting.lightViewProjection, stats);
    lighting.shadowMap = map_.texture();
    lighting.shadowFilter = quality.shadowFilterSize;
    lighting.shadowTexel = 1.0f / static_cast<float>(quality.shadowResolution);
    lighting.shadowStrength = light->shadowStrength;
}

}  // namespace engine::gl
