#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ComponentMacros.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

// The root of a screen-space UI. Its rectangle is the whole screen, measured in
// units of the reference resolution: the scale follows the screen's width and
// height, blended by matchWidthOrHeight (0 width, 1 height) in log space.
// Higher sortingOrder draws on top. Canvases are not nested: a canvas below
// another draws (and is hit) on its own.
class Canvas final : public Component, public ScreenOverlay {
    ENGINE_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;

    // Pixels per canvas unit on a screen of this size.
    float ScaleFactor(Vector2 screenSize) const;
    Placement RootPlacement(Vector2 screenSize) const;

    // Every active, enabled graphic in drawing order (later ones on top).
    void ForEachGraphic(Vector2 screenSize, const std::function<void(const Graphic&, const Placement&)>& visit) const;

    int overlayOrder() const override { return sortingOrder; }
    void BuildOverlay(OverlayDrawList& out, Vector2 screenSize) override;

protected:
    void Awake() override;
};

}  // namespace engine
