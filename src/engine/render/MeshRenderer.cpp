#include "engine/render/MeshRenderer.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/render/LiveSet.h"

namespace engine {

namespace {
LiveSet<MeshRenderer>& renderers() {
    static LiveSet<MeshRenderer> all;
    return all;
}
}  // namespace

void MeshRenderer::OnEnable() { renderers().Add(this); }
void MeshRenderer::OnDisable() { renderers().Remove(this); }
const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() { return renderers().items(); }

ENGINE_REGISTER_COMPONENT(MeshRenderer, Component) {
    t.field("mesh", &MeshRenderer::mesh);
    t.field("profile", &MeshRenderer::profile);
    t.field("depth", &MeshRenderer::depth);
    t.field("material", &MeshRenderer::material);
    t.field("castShadows", &MeshRenderer::castShadows);
    t.field("receiveShadows", &MeshRenderer::receiveShadows);
    t.method("SetTransparent", &MeshRenderer::SetTransparent);
}

}  // namespace engine
