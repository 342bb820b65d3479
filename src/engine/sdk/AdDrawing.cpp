#include "engine/sdk/AdDrawing.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/sdk/AdLayout.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/TextLayout.h"

namespace engine::sdk {

namespace {

constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color kEmptyBanner{0.25f, 0.25f, 0.25f, 0.9f};
constexpr Color kBannerGround{0.1f, 0.1f, 0.12f, 1.0f};
constexpr Color kHouseGreen{0.2f, 0.6f, 0.3f, 1.0f};
constexpr Color kBadge{1.0f, 0.8f, 0.1f, 1.0f};
constexpr Color kButton{0.15f, 0.15f, 0.15f, 1.0f};

void quad(OverlayDrawList& out, ScreenRect r, Color color) {
    OverlayQuad q;
    q.min = r.min;
    q.max = r.max;
    q.color = color;
    out.Add(q);
}

// Text of `pixelSize` placed in the box by `alignment` (0 left or top, 1 right or bottom).
void text(OverlayDrawList& out, std::string_view utf8, ScreenRect box, float pixelSize, Color color,
          Vector2 alignment = {0.5f, 0.5f}) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(pixelSize));
    style.alignment = alignment;
    const TextLayout layout = LayOutText(utf8, style, {Vector2::zero(), box.max - box.min}, atlas);
    AddGlyphQuads(out, layout, {std::round(box.min.x), std::round(box.min.y)}, color, atlas);
}

// A filled rectangle with a centred label, its letters a fraction of its height.
void labelled(OverlayDrawList& out, ScreenRect r, Color fill, std::string_view label, float letters, Color ink) {
    quad(out, r, fill);
    text(out, label, r, (r.max.y - r.min.y) * letters, ink);
}

// A rectangle inset by fractions of its size.
ScreenRect inset(ScreenRect r, float left, float top, float right, float bottom) {
    const float w = r.max.x - r.min.x, h = r.max.y - r.min.y;
    return {{r.min.x + w * left, r.min.y + h * top}, {r.max.x - w * right, r.max.y - h * bottom}};
}

bool paysReward(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }

std::string countdownText(const AdNetwork::FullScreenState& ad) {
    const int seconds = static_cast<int>(std::ceil(ad.secondsLeft));
    if (paysReward(ad.format)) return ad.closable ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
    return ad.closable ? "" : "Close in " + std::to_string(seconds) + " s";
}

Color cardColor(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return {0.95f, 0.65f, 0.1f, 1.0f};
        case AdFormat::RewardedInterstitial: return {0.55f, 0.3f, 0.85f, 1.0f};
        default: return {0.16f, 0.45f, 0.85f, 1.0f};
    }
}

void drawBanner(OverlayDrawList& out, const AdNetwork::BannerState& banner, Vector2 screen) {
    const ScreenRect r = AdLayout::Banner(banner.size, banner.position, screen);
    if (!banner.loaded) {
        quad(out, r, kEmptyBanner);
        return;
    }
    quad(out, r, kBannerGround);
    labelled(out, inset(r, 0.02f, 0.15f, 0.02f, 0.15f), kHouseGreen, "Test ad", 0.45f, Color::white());
    labelled(out, inset(r, 0.0f, 0.0f, 0.92f, 0.7f), kBadge, "Ad", 0.8f, kButton);
}

// An X of small squares along both diagonals.
void drawCross(OverlayDrawList& out, ScreenRect r) {
    constexpr int kSteps = 7;
    const float w = r.max.x - r.min.x, h = r.max.y - r.min.y;
    const float cell = w / (kSteps + 2);
    for (int i = 0; i < kSteps; ++i) {
        const float t = (static_cast<float>(i) + 1.5f) / (kSteps + 2);
        for (float x : {r.min.x + w * t, r.max.x - w * t}) {
            const float y = r.min.y + h * t;
            quad(out, {{x - cell / 2, y - cell / 2}, {x + cell / 2, y + cell / 2}}, Color::white());
        }
    }
}

void drawFullScreen(OverlayDrawList& out, const AdNetwork::FullScreenState& ad, double adSeconds, Vector2 screen) {
    quad(out, {{0, 0}, screen}, kBackdrop);
    const ScreenRect card = AdLayout::Card(screen);
    quad(out, card, cardColor(ad.format));
    const bool rewarded = paysReward(ad.format);
    labelled(out, inset(card, 0.08f, 0.12f, 0.08f, 0.7f), Color{1, 1, 1, 0.9f},
             rewarded ? "Rewarded test ad" : "Test ad", 0.5f, kButton);
    labelled(out, inset(card, 0.08f, 0.4f, 0.3f, 0.35f), Color{1, 1, 1, 0.6f},
             rewarded ? "Watch to the end for your reward" : "Thanks for playing", 0.3f, kButton);
    labelled(out, inset(card, 0.55f, 0.75f, 0.08f, 0.08f), kHouseGreen, "Install", 0.45f, Color::white());
    labelled(out, inset(card, 0.0f, 0.0f, 0.94f, 0.93f), kBadge, "Ad", 0.7f, kButton);
    const float left = adSeconds > 0 ? static_cast<float>(ad.secondsLeft / adSeconds) : 0.0f;
    if (left > 0) quad(out, AdLayout::Countdown(screen, left), Color::white());
    // Inside the card, beside the call to action: below it a banner may show.
    const ScreenRect label = inset(card, 0.08f, 0.75f, 0.5f, 0.08f);
    text(out, countdownText(ad), label, (label.max.y - label.min.y) * 0.45f, Color::white(), {0.0f, 0.5f});
    if (ad.closable) {
        const ScreenRect button = AdLayout::CloseButton(screen);
        quad(out, button, kButton);
        drawCross(out, button);
    }
}

}  // namespace

void DrawAds(const AdNetwork& network, OverlayDrawList& out, Vector2 screen) {
    for (const auto& banner : network.visibleBanners()) drawBanner(out, banner, screen);
    if (auto ad = network.fullScreen()) drawFullScreen(out, *ad, network.settings().adSeconds, screen);
}

}  // namespace engine::sdk
