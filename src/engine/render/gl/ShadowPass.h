#pragma once

#include "engine/render/CameraMath.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SceneBatcher.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/ShadowMap.h"

namespace engine::gl {

// The main light's shadow casters, as depth, into the shadow map the lit meshes compare against.
class ShadowPass {
public:
    explicit ShadowPass(MeshPass& meshes) : meshes_(meshes) {}

    // Draws the casters around the camera's view and points `lighting` at the map; does nothing when
    // there is no main light, it casts no shadows or the quality level has none.
    void Draw(SceneBatcher& batcher, const CameraView& view, SceneLighting& lighting, RenderStats& stats);

private:
    MeshPass& meshes_;
    ShadowMap map_;
};

}  // namespace engine::gl
