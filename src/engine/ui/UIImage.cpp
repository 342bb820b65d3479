#include "engine/ui/UIImage.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT_AS(UIImage, Graphic, "Image") {
    t.field("sprite", &UIImage::sprite);
    t.field("imageType", &UIImage::imageType);
    t.field("fillAmount", &UIImage::fillAmount);
    t.field("fillOrigin", &UIImage::fillOrigin);
}

void UIImage::Populate(OverlayDrawList& out, const Rect& rect, float) const {
    OverlayQuad quad = SpriteQuad(rect, sprite);
    if (imageType == ImageType::Filled) {
        const float fill = Mathf::Clamp01(fillAmount);
        if (fill <= 0.0f) return;
        // Cut the rectangle and the picture alike, so the sprite is not squeezed.
        if (fillOrigin == FillOrigin::Left) {
            quad.max.x = rect.min.x + rect.width() * fill;
            quad.uvMax.x = fill;
        } else {
            quad.min.x = rect.max.x - rect.width() * fill;
            quad.uvMin.x = 1.0f - fill;
        }
    }
    out.Add(quad);
}

}  // namespace engine
