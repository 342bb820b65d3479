#pragma once

#include <string>

#include "engine/core/ComponentMacros.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array values{
        std::pair{"UpperLeft", TextAnchor::UpperLeft},       std::pair{"UpperCenter", TextAnchor::UpperCenter},
        std::pair{"UpperRight", TextAnchor::UpperRight},     std::pair{"MiddleLeft", TextAnchor::MiddleLeft},
        std::pair{"MiddleCenter", TextAnchor::MiddleCenter}, std::pair{"MiddleRight", TextAnchor::MiddleRight},
        std::pair{"LowerLeft", TextAnchor::LowerLeft},       std::pair{"LowerCenter", TextAnchor::LowerCenter},
        std::pair{"LowerRight", TextAnchor::LowerRight}};
};
template <>
struct EnumNames<HorizontalWrapMode> {
    static constexpr std::array values{std::pair{"Wrap", HorizontalWrapMode::Wrap},
                                       std::pair{"Overflow", HorizontalWrapMode::Overflow}};
};

// A label in DejaVu Sans. fontSize is in canvas units (pixels at the reference
// resolution); lines wrap at spaces to the rectangle's width unless
// horizontalOverflow is Overflow.
class Text final : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    Text() { color = Color::FromHex(0x323232); }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1.0f;

    void Populate(OverlayDrawList& out, const Rect& rect, float pixelsPerUnit) const override;

private:
    // The last layout, at the box's origin: reused while the text, its style
    // and the box's size stay the same (moving the box costs nothing).
    struct LayoutCache {
        std::string text;
        TextStyle style;
        Vector2 boxSize;
        TextLayout layout;
        bool valid = false;
    };
    const TextLayout& LayOut(const TextStyle& style, Vector2 boxSize) const;

    mutable LayoutCache cache_;
};

}  // namespace engine
