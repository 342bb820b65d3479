#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Color.h"

namespace engine {

// The scene's directional light, shining along its object's forward (+z).
// With several enabled, the first one lights the scene.
class Light : public Component {
    ENGINE_COMPONENT(Light)
public:
    Color color = Color::white();
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.8f;  // 0: shadows invisible, 1: only ambient light in shadow

    static Light* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
