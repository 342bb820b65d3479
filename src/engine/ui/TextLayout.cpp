#include "engine/ui/TextLayout.h"

#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Malformed bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : kReplacement);
        i += valid ? static_cast<size_t>(length) : 1;
    }
    return out;
}

// Splits paragraphs into lines that fit a width.
class LineBreaker {
public:
    LineBreaker(GlyphAtlas& atlas, int size, float maxWidth, bool wrap)
        : atlas_(atlas), size_(size), maxWidth_(maxWidth), wrap_(wrap) {}

    std::vector<std::u32string> Break(const std::u32string& text) {
        std::vector<std::u32string> lines;
        size_t start = 0;
        while (true) {
            const size_t end = text.find(U'\n', start);
            BreakParagraph(text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start), lines);
            if (end == std::u32string::npos) break;
            start = end + 1;
        }
        return lines;
    }

    float Width(const std::u32string& line) const {
        float width = 0.0f;
        for (size_t i = 0; i < line.size(); ++i) width += Advance(line, i);
        return width;
    }

    // The pen's move for character i, kerned against the one before.
    float Advance(const std::u32string& line, size_t i) const {
        const float kern = i > 0 ? atlas_.Kerning(line[i - 1], line[i], size_) : 0.0f;
        return kern + atlas_.Get(line[i], size_).advance;
    }

private:
    void BreakParagraph(const std::u32string& paragraph, std::vector<std::u32string>& lines) {
        std::u32string line;
        size_t i = 0;
        while (i < paragraph.size()) {
            const size_t wordStart = paragraph.find_first_not_of(U' ', i);
            const std::u32string spaces =
                paragraph.substr(i, (wordStart == std::u32string::npos ? paragraph.size() : wordStart) - i);
            if (wordStart == std::u32string::npos) {
                line += spaces;  // trailing spaces of the paragraph
                break;
            }
            size_t wordEnd = paragraph.find(U' ', wordStart);
            if (wordEnd == std::u32string::npos) wordEnd = paragraph.size();
            std::u32string word = paragraph.substr(wordStart, wordEnd - wordStart);
            i = wordEnd;
            if (!wrap_ || Fits(line + spaces + word)) {
                line.append(spaces).append(word);
                continue;
            }
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            // A word wider than the box breaks between characters.
            while (!Fits(word)) {
                size_t take = 1;
                while (take < word.size() && Fits(word.substr(0, take + 1))) ++take;
                lines.push_back(word.substr(0, take));
                word.erase(0, take);
            }
            line = word;
        }
        lines.push_back(line);
    }

    bool Fits(const std::u32string& text) const { return Width(text) <= maxWidth_ + 0.01f; }

    GlyphAtlas& atlas_;
    int size_;
    float maxWidth_;
    bool wrap_;
};

}  // namespace

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, const Rect& box, GlyphAtlas& atlas) {
    TextLayout layout;
    if (utf8.empty() || style.pixelSize <= 0) return layout;
    LineBreaker breaker(atlas, style.pixelSize, box.width(), style.wrap);
    const std::vector<std::u32string> lines = breaker.Break(DecodeUtf8(utf8));
    layout.lineCount = static_cast<int>(lines.size());

    const GlyphAtlas::LineMetrics m = atlas.Metrics(style.pixelSize);
    const float lineHeight = (m.ascent - m.descent + m.lineGap) * style.lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + (m.ascent - m.descent);
    const float top = box.min.y + (box.height() - blockHeight) * style.alignment.y;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::u32string& line = lines[n];
        // Whole pixels keep the glyphs sharp.
        const float baseline = std::round(top + m.ascent + lineHeight * static_cast<float>(n));
        float pen = box.min.x + (box.width() - breaker.Width(line)) * style.alignment.x;
        for (size_t i = 0; i < line.size(); ++i) {
            if (i > 0) pen += atlas.Kerning(line[i - 1], line[i], style.pixelSize);
            const GlyphAtlas::Glyph& g = atlas.Get(line[i], style.pixelSize);
            if (g.width > 0) {
                const Vector2 min{std::round(pen) + static_cast<float>(g.left), baseline + static_cast<float>(g.top)};
                layout.glyphs.push_back(
                    {{min, min + Vector2{static_cast<float>(g.width), static_cast<float>(g.height)}}, g});
            }
            pen += g.advance;
        }
    }
    return layout;
}

void AddGlyphQuads(OverlayDrawList& out, const TextLayout& layout, Vector2 origin, Color color,
                   const GlyphAtlas& atlas) {
    const std::shared_ptr<const Image> image = atlas.image();
    const Vector2 atlasSize{static_cast<float>(image->width), static_cast<float>(image->height)};
    OverlayQuad quad;
    quad.color = color;
    quad.image = image;
    quad.revision = atlas.revision();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const GlyphAtlas::Glyph& g = placed.glyph;
        quad.min = origin + placed.quad.min;
        quad.max = origin + placed.quad.max;
        quad.uvMin = {static_cast<float>(g.x) / atlasSize.x, static_cast<float>(g.y) / atlasSize.y};
        quad.uvMax = {static_cast<float>(g.x + g.width) / atlasSize.x,
                      static_cast<float>(g.y + g.height) / atlasSize.y};
        out.Add(quad);
    }
}

}  // namespace engine
