#include "engine/ui/RawImage.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage, Graphic) { t.field("texture", &RawImage::texture); }

void RawImage::Populate(OverlayDrawList& out, const Rect& rect, float) const { out.Add(SpriteQuad(rect, texture)); }

}  // namespace engine
