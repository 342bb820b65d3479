#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

// How a UI rectangle's own units map onto screen pixels: pixels = offset + p * scale.
struct UISpace {
    Vector2 offset;
    Vector2 scale = Vector2::one();

    Vector2 ToPixels(Vector2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
    Rect ToPixels(const Rect& r) const;
};

// A rectangle in the units of its space; children are laid out in the same units.
struct Placement {
    Rect rect;
    UISpace space;

    Rect pixels() const { return space.ToPixels(rect); }
};

// The rectangle of a UI element, beside its Transform: anchors are fractions of
// the parent rectangle (0,0 bottom left, 1,1 top right), the pivot a fraction
// of its own; anchoredPosition moves the pivot from the anchors' reference
// point and sizeDelta is the size beyond the anchors' span, in canvas units.
// The Transform's scale scales the rectangle (and its children) about the pivot;
// its position and rotation are not used.
class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // This rectangle inside the parent's placement.
    Placement PlaceIn(const Placement& parent) const;
    // Through the parents up to the canvas, for the current screen.
    Placement placement() const;
    // On the screen in pixels, origin bottom left, y up.
    Rect screenRect() const { return placement().pixels(); }
};

}  // namespace engine
