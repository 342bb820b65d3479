#include "level/objects/myGradient.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"

namespace game {

using engine::Color;

ENGINE_REGISTER_COMPONENT(myGradient, engine::Behaviour) {
    t.field("topColor", &myGradient::topColor);
    t.field("bottomColor", &myGradient::bottomColor);
}

void myGradient::OnEnable() {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetVertexColorModifier(this);
}

void myGradient::OnDisable() {
    auto* graphic = GetComponent<engine::Graphic>();
    if (graphic && graphic->vertexColorModifier() == this) graphic->SetVertexColorModifier(nullptr);
}

void myGradient::ModifyVertexColors(std::span<engine::OverlayQuad> quads) const {
    // Overlay rows count down from the top, so the lowest vertex has the largest y.
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    for (const engine::OverlayQuad& quad : quads) {
        top = std::min(top, quad.min.y);
        bottom = std::max(bottom, quad.max.y);
    }
    const float height = bottom - top;
    // A flat element has no height to spread the colours over: it takes the bottom colour.
    auto at = [&](float y) {
        return height > 0.0f ? Color::Lerp(bottomColor, topColor, (bottom - y) / height) : bottomColor;
    };
    for (engine::OverlayQuad& quad : quads) {
        const Color upper = at(quad.min.y);
        const Color lower = at(quad.max.y);
        quad.cornerColors = {upper, upper, lower, lower};
    }
}

}  // namespace game
