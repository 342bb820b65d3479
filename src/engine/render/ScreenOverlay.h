#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Image;

// One textured, tinted rectangle in screen pixels (origin top-left, y down).
struct OverlayQuad {
    Vector2 min, max;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    Color color = Color::white();
    // When set, one colour per corner in place of `color`: top left, top right, bottom right, bottom left.
    std::optional<std::array<Color, 4>> cornerColors;
    // Null draws a plain colour. The image must stay alive until the frame is
    // drawn; `revision` tells the renderer when its pixels changed.
    std::shared_ptr<const Image> image;
    unsigned revision = 0;
    // Optional clip rectangle in screen pixels (min == max: none).
    Vector2 clipMin, clipMax;
};

class OverlayDrawList {
public:
    void Add(const OverlayQuad& quad) { quads_.push_back(quad); }
    void Clear() { quads_.clear(); }
    const std::vector<OverlayQuad>& quads() const { return quads_; }
    // The quads added since the list held `count`, to be changed in place.
    std::span<OverlayQuad> QuadsAfter(std::size_t count) { return std::span(quads_).subspan(count); }

private:
    std::vector<OverlayQuad> quads_;
};

// Anything drawn in screen space on top of the 3D scene: UI canvases, the ad
// overlay. The renderer asks every registered overlay for its quads each frame,
// lowest order first.
class ScreenOverlay {
public:
    ScreenOverlay();
    virtual ~ScreenOverlay();
    ScreenOverlay(const ScreenOverlay&) = delete;
    virtual int overlayOrder() const { return 0; }
    virtual void BuildOverlay(OverlayDrawList& out, Vector2 screenSize) = 0;

    static const std::vector<ScreenOverlay*>& All();
};

}  // namespace engine
