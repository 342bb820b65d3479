/*
 * Checks text layout and the glyph atlas that feeds it. LayOutText() takes a string, a style and a
 * box and returns placed glyph quads with a line count, fetching glyphs from the atlas as it goes.
 * Positions count y downward, so alignment 1 means the bottom. Exact widths depend on the font, so
 * the tests mostly check order, limits and tolerances.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::GlyphAtlas;
using engine::LayOutText;
using engine::Rect;
using engine::TextStyle;

const Rect kBox{{100, 50}, {400, 250}};

TextStyle Style(engine::Vector2 alignment = {0, 0}, bool wrap = true) {
    TextStyle style;
    style.pixelSize = 20;
    style.alignment = alignment;
    style.wrap = wrap;
    return style;
}

// Taking a glyph's height and top offset from the quad's lower edge gives the line it sits on,
// whatever the letter's shape. Glyphs of one line must give exactly equal floats, or the set would
// count that line twice.
std::set<float> Baselines(const engine::TextLayout& layout) {
    std::set<float> rows;
    for (const auto& g : layout.glyphs) rows.insert(g.quad.max.y - static_cast<float>(g.glyph.height + g.glyph.top));
    return rows;
}

TEST(UIText, OneQuadPerVisibleCharacterLeftToRight) {
    const auto layout = LayOutText("Try again", Style(), kBox, GlyphAtlas::Shared());
    ASSERT_EQ(layout.glyphs.size(), 8u) << "the space takes room but draws nothing";
    EXPECT_EQ(layout.lineCount, 1);
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const Rect& q = layout.glyphs[i].quad;
        EXPECT_GT(q.width(), 0);
        EXPECT_GT(q.height(), 0);
        EXPECT_GE(q.min.x, kBox.min.x - 2) << "a glyph may reach a little left of its pen";
        EXPECT_GE(q.min.y, kBox.min.y);
        if (i > 0) {
            EXPECT_GT(q.min.x, layout.glyphs[i - 1].quad.min.x);
        }
    }
}

TEST(UIText, WrapsAtSpacesToTheBoxWidth) {
    const char* text = "Press the throttle button to ride and lean to land on both wheels";
    const auto wrapped = LayOutText(text, Style(), kBox, GlyphAtlas::Shared());
    EXPECT_GE(wrapped.lineCount, 3);
    // Holds because each wrapped line has at least one visible glyph; a blank line adds to
    // lineCount but gives no baseline.
    EXPECT_EQ(Baselines(wrapped).size(), static_cast<size_t>(wrapped.lineCount));
    for (const auto& g : wrapped.glyphs) EXPECT_LE(g.quad.max.x, kBox.max.x + 1) << "every line fits";

    const auto overflow = LayOutText(text, Style({0, 0}, false), kBox, GlyphAtlas::Shared());
    EXPECT_EQ(overflow.lineCount, 1);
    EXPECT_GT(overflow.glyphs.back().quad.max.x, kBox.max.x);

    // Three newlines make four lines, so the empty one counts.
    EXPECT_EQ(LayOutText("one\ntwo\n\nfour", Style(), kBox, GlyphAtlas::Shared()).lineCount, 4);
}

TEST(UIText, AWordWiderThanTheBoxBreaksInside) {
    // There is no space to wrap at, so the word must be split between letters to stay within 60
    // pixels.
    const Rect narrow{{0, 0}, {60, 200}};
    const auto layout = LayOutText("Congratulations", Style(), narrow, GlyphAtlas::Shared());
    EXPECT_GE(layout.lineCount, 3);
    for (const auto& g : layout.glyphs) EXPECT_LE(g.quad.max.x, narrow.max.x + 1);
}

TEST(UIText, AlignmentPlacesTheBlockInTheBox) {
    auto& atlas = GlyphAtlas::Shared();
    const auto left = LayOutText("Level 7", Style({0, 0}), kBox, atlas);
    const auto right = LayOutText("Level 7", Style({1, 1}), kBox, atlas);
    const auto centre = LayOutText("Level 7", Style({0.5f, 0.5f}), kBox, atlas);
    EXPECT_NEAR(left.glyphs.front().quad.min.x, kBox.min.x, 3);
    EXPECT_NEAR(right.glyphs.back().quad.max.x, kBox.max.x, 3);
    // The vertical tolerance is wider because "Level 7" has no letter reaching below the baseline,
    // so the room for descenders stays empty under it.
    EXPECT_NEAR(right.glyphs.back().quad.max.y, kBox.max.y, 8) << "bottom aligned";
    const float middle = (centre.glyphs.front().quad.min.x + centre.glyphs.back().quad.max.x) / 2;
    EXPECT_NEAR(middle, kBox.center().x, 3);
}

TEST(UIText, MissingFontDrawsNothingAndDoesNotFail) {
    // An atlas without a font must still be usable by the layout, which returns no glyphs instead
    // of failing.
    GlyphAtlas none("/nonexistent/font.ttf");
    EXPECT_FALSE(none.loaded());
    EXPECT_TRUE(LayOutText("Retry", Style(), kBox, none).glyphs.empty());
}

TEST(UIText, AtlasGrowsWithoutMovingGlyphs) {
    GlyphAtlas atlas("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(atlas.loaded());
    // Kept as a copy, to compare with what the atlas returns for the same letter after it has
    // grown.
    const GlyphAtlas::Glyph first = atlas.Get(U'A', 24);
    // Growth is noticed by the atlas handing out a different image. The old one must stay valid,
    // since its height is read after that.
    const auto before = atlas.image();
    const std::uint8_t coverage = before->pixel(first.x + first.width / 2, first.y + first.height / 2)[3];
    // New sizes of the whole alphabet fill the atlas until the image is replaced. The check comes
    // after each full alphabet, and the limit of 200 keeps the loop from running on if it never
    // grows.
    for (int size = 30; atlas.image() == before && size < 200; size += 10)
        for (char32_t c = U'a'; c <= U'z'; ++c) atlas.Get(c, size);
    ASSERT_NE(atlas.image(), before) << "the atlas never grew";
    EXPECT_GT(atlas.image()->height, before->height);
    // Quads laid out earlier keep their atlas positions, so both the place of the glyph and the
    // pixels there must survive the growth.
    EXPECT_EQ(atlas.Get(U'A', 24).x, first.x);
    EXPECT_EQ(atlas.image()->pixel(first.x + first.width / 2, first.y + first.height / 2)[3], coverage);
}

}  // namespace
