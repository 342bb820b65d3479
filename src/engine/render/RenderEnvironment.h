#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentMacros.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// Puts a scene's sky, fog and ambient light into RenderSettings when it becomes enabled.
class RenderEnvironment : public Component {
    ENGINE_COMPONENT(RenderEnvironment)
public:
    Sky sky;
    bool fog = false;
    Color fogColor{0.75f, 0.85f, 0.95f, 1};
    float fogStart = 20.0f;
    float fogEnd = 150.0f;
    Color ambientLight{0.4f, 0.42f, 0.48f, 1};

    void Apply();

protected:
    void OnEnable() override { Apply(); }
};

}  // namespace engine
