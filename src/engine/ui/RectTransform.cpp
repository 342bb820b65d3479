#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentOfType.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform, Component) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("anchoredPosition", &RectTransform::anchoredPosition);
    t.field("sizeDelta", &RectTransform::sizeDelta);
}

Rect UISpace::ToPixels(const Rect& r) const {
    const Vector2 a = ToPixels(r.min), b = ToPixels(r.max);
    // A negative scale mirrors; the rectangle keeps min below max.
    return {{Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}, {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}};
}

Placement RectTransform::PlaceIn(const Placement& parent) const {
    const Rect& p = parent.rect;
    const Vector2 anchorLow{p.min.x + p.width() * anchorMin.x, p.min.y + p.height() * anchorMin.y};
    const Vector2 anchorHigh{p.min.x + p.width() * anchorMax.x, p.min.y + p.height() * anchorMax.y};
    const Vector2 span = anchorHigh - anchorLow;
    const Vector2 size = span + sizeDelta;
    const Vector2 pivotPoint{anchorLow.x + span.x * pivot.x + anchoredPosition.x,
                             anchorLow.y + span.y * pivot.y + anchoredPosition.y};
    Placement placed;
    placed.rect.min = {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y};
    placed.rect.max = placed.rect.min + size;

    // Scale about the pivot: q + (x - q) * k, then the parent's mapping.
    const Vector3 k = transform()->localScale();
    const UISpace& s = parent.space;
    placed.space.scale = {s.scale.x * k.x, s.scale.y * k.y};
    placed.space.offset = s.ToPixels({pivotPoint.x * (1.0f - k.x), pivotPoint.y * (1.0f - k.y)});
    return placed;
}

Placement RectTransform::placement() const {
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->RootPlacement(screen);
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        const GameObject& above = *t->gameObject();
        if (const RectTransform* parentRect = above.GetComponent<RectTransform>())
            return PlaceIn(parentRect->placement());
        if (const Canvas* canvas = above.GetComponent<Canvas>()) return PlaceIn(canvas->RootPlacement(screen));
    }
    // Outside any canvas: the whole screen at one pixel per unit.
    return PlaceIn({{Vector2::zero(), screen}, {}});
}

}  // namespace engine
