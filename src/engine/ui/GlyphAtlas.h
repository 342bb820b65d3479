#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// Glyphs of one TrueType font, rendered by stb_truetype on first use at each
// pixel size and packed into one growing RGBA image (white, coverage in alpha).
// Growing keeps every glyph where it was; only the image's height doubles.
class GlyphAtlas {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // in the atlas
        int left = 0, top = 0;                    // offset of the bitmap from the pen on the baseline (y down)
        float advance = 0.0f;
    };
    struct LineMetrics {
        float ascent = 0.0f, descent = 0.0f, lineGap = 0.0f;  // descent below the baseline is negative
    };

    // DejaVu Sans (fonts-dejavu-core), loaded on first use. Without the font
    // file every glyph is empty and the failure is logged once.
    static GlyphAtlas& Shared();

    explicit GlyphAtlas(const std::filesystem::path& fontFile);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;

    bool loaded() const;
    const Glyph& Get(char32_t codepoint, int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);
    LineMetrics Metrics(int pixelSize) const;

    // The pixels so far; a new image after growth, the same one with a higher revision after additions.
    const std::shared_ptr<Image>& image() const { return image_; }
    unsigned revision() const { return revision_; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Font;

    Glyph Render(char32_t codepoint, int pixelSize);
    // Top-left corner of free space for a w x h bitmap, growing the image if needed; false when full.
    bool Allocate(int w, int h, int& x, int& y);

    std::unique_ptr<Font> font_;
    std::shared_ptr<Image> image_;
    unsigned revision_ = 1;
    std::vector<Shelf> shelves_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, int> kerning_;  // font units by pair; the font's tables are slow to search
    bool fullReported_ = false;
};

}  // namespace engine
