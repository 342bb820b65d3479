#include "engine/render/Light.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/render/LiveSet.h"

namespace engine {

namespace {
LiveSet<Light>& lights() {
    static LiveSet<Light> all;
    return all;
}
}  // namespace

void Light::OnEnable() { lights().Add(this); }
void Light::OnDisable() { lights().Remove(this); }
Light* Light::main() { return lights().items().empty() ? nullptr : lights().items().front(); }

ENGINE_REGISTER_COMPONENT(Light, Component) {
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("shadows", &Light::shadows);
    t.field("shadowStrength", &Light::shadowStrength);
}

}  // namespace engine
