#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Rect.h"

namespace engine {

struct TextStyle {
    int pixelSize = 14;
    float lineSpacing = 1.0f;
    // Where the block sits in the box: x 0 left, 0.5 centre, 1 right; y 0 top, 0.5 middle, 1 bottom.
    Vector2 alignment;
    bool wrap = true;  // break lines at spaces (inside words when a word is too long) to fit the width

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Rect quad;  // overlay pixels, origin top left
    GlyphAtlas::Glyph glyph;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // only glyphs with pixels; spaces take room but no quad
    int lineCount = 0;
};

// Places UTF-8 text in a box of overlay pixels; '\n' starts a new line.
TextLayout LayOutText(std::string_view utf8, const TextStyle& style, const Rect& box, GlyphAtlas& atlas);

// One tinted quad of the atlas per glyph, moved by `origin` (overlay pixels). Take the atlas after
// laying out: that may have added glyphs.
void AddGlyphQuads(OverlayDrawList& out, const TextLayout& layout, Vector2 origin, Color color,
                   const GlyphAtlas& atlas);

}  // namespace engine
