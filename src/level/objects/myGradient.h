#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace game {

// Shades the UI element beside it from bottomColor at its lowest vertex to topColor at its highest.
class myGradient final : public engine::Behaviour, public engine::IVertexColorModifier {
    ENGINE_COMPONENT(myGradient)
public:
    engine::Color topColor = engine::Color::white();
    engine::Color bottomColor = engine::Color::black();

    void ModifyVertexColors(std::span<engine::OverlayQuad> quads) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
