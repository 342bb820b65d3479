#include "engine/sdk/AdLayout.h"

#include <algorithm>

namespace engine::sdk {

namespace {
constexpr float kReferenceDp = 360.0f;
constexpr float kCloseDp = 40.0f;
constexpr float kMarginDp = 12.0f;
}  // namespace

float AdLayout::Density(Vector2 screen) { return std::max(1.0f, std::min(screen.x, screen.y) / kReferenceDp); }

ScreenRect AdLayout::Banner(const AdSize& size, AdPosition position, Vector2 screen) {
    const float density = Density(screen);
    float height = static_cast<float>(size.height) * density;
    float width = static_cast<float>(size.width) * density;
    if (size.kind != AdSize::Kind::Fixed) width = screen.x;
    // The smart banner's height follows the screen's height in dp.
    if (size.kind == AdSize::Kind::Smart) {
        const float heightDp = screen.y / density;
        height = (heightDp <= 400 ? 32.0f : heightDp <= 720 ? 50.0f : 90.0f) * density;
    }
    float x = (screen.x - width) / 2, y = 0;
    switch (position) {
        case AdPosition::Top: break;
        case AdPosition::Bottom: y = screen.y - height; break;
        case AdPosition::TopLeft: x = 0; break;
        case AdPosition::TopRight: x = screen.x - width; break;
        case AdPosition::BottomLeft: x = 0, y = screen.y - height; break;
        case AdPosition::BottomRight: x = screen.x - width, y = screen.y - height; break;
        case AdPosition::Center: y = (screen.y - height) / 2; break;
    }
    return {{x, y}, {x + width, y + height}};
}

ScreenRect AdLayout::Card(Vector2 screen) {
    return {{screen.x * 0.15f, screen.y * 0.15f}, {screen.x * 0.85f, screen.y * 0.80f}};
}

ScreenRect AdLayout::CloseButton(Vector2 screen) {
    const float density = Density(screen);
    const float size = kCloseDp * density, margin = kMarginDp * density;
    return {{screen.x - margin - size, margin}, {screen.x - margin, margin + size}};
}

ScreenRect AdLayout::Countdown(Vector2 screen, float fractionLeft) {
    const ScreenRect card = Card(screen);
    const float top = card.max.y + kMarginDp * Density(screen);
    const float width = (card.max.x - card.min.x) * std::clamp(fractionLeft, 0.0f, 1.0f);
    return {{card.min.x, top}, {card.min.x + width, top + 6 * Density(screen)}};
}

}  // namespace engine::sdk
