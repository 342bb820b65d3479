#include "engine/ui/Text.h"

#include "engine/core/ReflectionBuilder.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Text, Graphic) {
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("horizontalOverflow", &Text::horizontalOverflow);
    t.field("lineSpacing", &Text::lineSpacing);
}

namespace {

// Glyphs past this size would not fit the atlas's width row by row.
constexpr int kLargestPixelSize = 256;

}  // namespace

void Text::Populate(OverlayDrawList& out, const Rect& rect, float pixelsPerUnit) const {
    TextStyle style;
    style.pixelSize =
        Mathf::Clamp(Mathf::RoundToInt(static_cast<float>(fontSize) * pixelsPerUnit), 0, kLargestPixelSize);
    style.lineSpacing = lineSpacing;
    const int anchor = static_cast<int>(alignment);
    const int column = anchor % 3, row = anchor / 3;
    style.alignment = {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
    style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;

    const TextLayout& layout = LayOut(style, rect.size());
    // Whole pixels keep the glyphs sharp.
    AddGlyphQuads(out, layout, {std::round(rect.min.x), std::round(rect.min.y)}, drawColor(), GlyphAtlas::Shared());
}

const TextLayout& Text::LayOut(const TextStyle& style, Vector2 boxSize) const {
    if (!cache_.valid || cache_.text != text || !(cache_.style == style) || cache_.boxSize != boxSize) {
        cache_.layout = LayOutText(text, style, {Vector2::zero(), boxSize}, GlyphAtlas::Shared());
        cache_.text = text;
        cache_.style = style;
        cache_.boxSize = boxSize;
        cache_.valid = true;
    }
    return cache_.layout;
}

}  // namespace engine
