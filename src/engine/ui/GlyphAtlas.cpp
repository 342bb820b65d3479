#include "engine/ui/GlyphAtlas.h"

#include <fstream>
#include <iterator>

#include <spdlog/spdlog.h>
#include <stb_truetype.h>

namespace engine {

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kFirstHeight = 256;
constexpr int kMaxHeight = 4096;
constexpr int kPadding = 1;  // keeps neighbours out of filtered samples
constexpr int kShelfStep = 4;

const std::filesystem::path kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

struct GlyphAtlas::Font {
    std::vector<unsigned char> data;  // stb_truetype reads from it for the font's whole life
    stbtt_fontinfo info{};

    float Scale(int pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize)); }
};

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas(kDefaultFont);
    return atlas;
}

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFile)
    : image_(std::make_shared<Image>(kAtlasWidth, kFirstHeight)) {
    std::ifstream in(fontFile, std::ios::binary);
    auto font = std::make_unique<Font>();
    font->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (font->data.empty() ||
        !stbtt_InitFont(&font->info, font->data.data(), stbtt_GetFontOffsetForIndex(font->data.data(), 0))) {
        spdlog::error("cannot load the UI font {}: texts stay empty", fontFile.string());
        return;
    }
    font_ = std::move(font);
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::loaded() const { return font_ != nullptr; }

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize) {
    const auto key = std::pair{codepoint, pixelSize};
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) it = glyphs_.emplace(key, Render(codepoint, pixelSize)).first;
    return it->second;
}

GlyphAtlas::Glyph GlyphAtlas::Render(char32_t codepoint, int pixelSize) {
    Glyph glyph;
    if (!font_) return glyph;
    const stbtt_fontinfo& info = font_->info;
    // Index 0 is the font's "missing" box, drawn for characters it lacks.
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    const float scale = font_->Scale(pixelSize);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0 || !Allocate(w + kPadding, h + kPadding, glyph.x, glyph.y)) return glyph;
    glyph.width = w;
    glyph.height = h;
    glyph.left = x0;
    glyph.top = y0;

    std::vector<unsigned char> coverage(static_cast<size_t>(w) * static_cast<size_t>(h));
    stbtt_MakeGlyphBitmap(&info, coverage.data(), w, h, w, scale, scale, index);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            std::uint8_t* p = image_->pixel(glyph.x + col, glyph.y + row);
            p[0] = p[1] = p[2] = 255;
            p[3] = coverage[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)];
        }
    ++revision_;
    return glyph;
}

bool GlyphAtlas::Allocate(int w, int h, int& x, int& y) {
    if (w > image_->width) return false;
    // The lowest shelf that takes the bitmap wastes the least.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= h && shelf.used + w <= image_->width && (!best || shelf.height < best->height))
            best = &shelf;
    if (best) {
        x = best->used;
        y = best->y;
        best->used += w;
        return true;
    }
    // Shelves come in steps of a few pixels, so glyphs of one size share them.
    h = (h + kShelfStep - 1) / kShelfStep * kShelfStep;
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    int height = image_->height;
    while (top + h > height && height < kMaxHeight) height *= 2;
    if (top + h > height) {
        if (!fullReported_) spdlog::warn("the UI glyph atlas is full; further characters are not drawn");
        fullReported_ = true;
        return false;
    }
    if (height != image_->height) {
        // A new image, so quads already handed out keep the one they were made with.
        auto grown = std::make_shared<Image>(image_->width, height);
        std::copy(image_->rgba.begin(), image_->rgba.end(), grown->rgba.begin());
        image_ = std::move(grown);
    }
    shelves_.push_back({top, h, w});
    x = 0;
    y = top;
    return true;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!font_) return 0.0f;
    const std::uint64_t pair = (static_cast<std::uint64_t>(left) << 32) | right;
    auto it = kerning_.find(pair);
    if (it == kerning_.end())
        it = kerning_
                 .emplace(pair,
                          stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left), static_cast<int>(right)))
                 .first;
    return static_cast<float>(it->second) * font_->Scale(pixelSize);
}

GlyphAtlas::LineMetrics GlyphAtlas::Metrics(int pixelSize) const {
    if (!font_) return {};
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &gap);
    const float scale = font_->Scale(pixelSize);
    return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale, static_cast<float>(gap) * scale};
}

}  // namespace engine
