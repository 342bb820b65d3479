#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Any image over the rectangle, such as pixels read back from a camera.
class RawImage final : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    Sprite texture;

    void Populate(OverlayDrawList& out, const Rect& rect, float pixelsPerUnit) const override;
};

}  // namespace engine
