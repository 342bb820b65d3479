#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Graphic, Component) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::drawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* rect = GetComponent<RectTransform>()) return *rect;
    return *gameObject()->AddComponent<RectTransform>();
}

void Graphic::Awake() { rectTransform(); }

OverlayQuad Graphic::SpriteQuad(const Rect& rect, const Sprite& sprite) const {
    OverlayQuad quad;
    quad.min = rect.min;
    quad.max = rect.max;
    quad.color = drawColor();
    quad.image = sprite.image;
    quad.revision = sprite.revision;
    return quad;
}

}  // namespace engine
