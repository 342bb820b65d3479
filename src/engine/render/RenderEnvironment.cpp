#include "engine/render/RenderEnvironment.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

void RenderEnvironment::Apply() {
    RenderSettings::SetSky(sky);
    RenderSettings::SetFog(fog);
    RenderSettings::SetFogColor(fogColor);
    RenderSettings::SetFogDistances(fogStart, fogEnd);
    RenderSettings::SetAmbientLight(ambientLight);
}

ENGINE_REGISTER_COMPONENT(RenderEnvironment, Component) {
    t.field("sky", &RenderEnvironment::sky);
    t.field("fog", &RenderEnvironment::fog);
    t.field("fogColor", &RenderEnvironment::fogColor);
    t.field("fogStart", &RenderEnvironment::fogStart);
    t.field("fogEnd", &RenderEnvironment::fogEnd);
    t.field("ambientLight", &RenderEnvironment::ambientLight);
    t.method("Apply", &RenderEnvironment::Apply);
}

}  // namespace engine
