#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Color.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class RectTransform;

// Rewrites the vertex colours of a graphic's quads once they are built (a gradient).
class IVertexColorModifier {
public:
    virtual ~IVertexColorModifier() = default;
    virtual void ModifyVertexColors(std::span<OverlayQuad> quads) const = 0;
};

// Something a canvas draws in its rectangle: an image, a text. Raycast
// targets are what pointers hit.
class Graphic : public Component {
    ENGINE_COMPONENT(Graphic)
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // A second colour multiplied in; buttons tint their graphic by their state.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color drawColor() const;

    RectTransform& rectTransform() const;

    // Not drawn, yet still hit by pointers and pressed through the event system (controls a
    // keyboard player uses without seeing them).
    bool hidden() const { return hidden_; }
    void SetHidden(bool hidden) { hidden_ = hidden; }

    // The component that recolours this graphic's vertices, or none.
    const IVertexColorModifier* vertexColorModifier() const { return vertexColorModifier_; }
    void SetVertexColorModifier(const IVertexColorModifier* modifier) { vertexColorModifier_ = modifier; }

    // Adds this graphic's quads; `rect` is in overlay pixels (origin top left)
    // and `pixelsPerUnit` the canvas scale there.
    virtual void Populate(OverlayDrawList& out, const Rect& rect, float pixelsPerUnit) const = 0;

protected:
    // Every graphic has a rectangle; a plain default one is added when missing.
    void Awake() override;
    // The sprite (or the plain colour without one) over the whole rectangle.
    OverlayQuad SpriteQuad(const Rect& rect, const Sprite& sprite) const;

private:
    Color tint_ = Color::white();
    bool hidden_ = false;
    const IVertexColorModifier* vertexColorModifier_ = nullptr;
};

}  // namespace engine
