#include "RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenOverlay.h"

namespace engine::test {
namespace {

// A screen overlay that draws the quads it is given.
class FixedOverlay : public ScreenOverlay {
public:
    explicit FixedOverlay(int order) : order_(order) {}
    int overlayOrder() const override { return order_; }
    void BuildOverlay(OverlayDrawList& out, Vector2 screenSize) override {
        seenSize = screenSize;
        for (const OverlayQuad& q : quads) out.Add(q);
    }
    std::vector<OverlayQuad> quads;
    Vector2 seenSize;

private:
    int order_;
};

OverlayQuad Quad(Vector2 min, Vector2 max, Color color) {
    OverlayQuad q;
    q.min = min;
    q.max = max;
    q.color = color;
    return q;
}

class Overlays : public RenderFixture {
protected:
    Overlays() {
        Camera& camera = AddCamera();
        camera.clearFlags = Camera::ClearFlags::SolidColor;
        camera.backgroundColor = Color::black();
    }
};

TEST_F(Overlays, QuadCoversItsScreenRectangleOverTheScene) {
    AddBox({0, 0, 0}, Color::red(), {20, 20, 1});
    FixedOverlay hud(0);
    hud.quads.push_back(Quad({10, 10}, {40, 30}, Color::green()));
    const Image frame = Frame();
    EXPECT_EQ(hud.seenSize, (Vector2{kWidth, kHeight}));
    EXPECT_TRUE(Near(PixelAt(frame, 25, 20), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(frame, 45, 20), {255, 0, 0})) << "outside the quad: the scene";
    EXPECT_TRUE(Near(PixelAt(frame, 25, 35), {255, 0, 0}));
}

TEST_F(Overlays, HigherOrderDrawsOnTopAndAlphaBlends) {
    FixedOverlay top(10), bottom(-5);
    top.quads.push_back(Quad({0, 0}, {50, 50}, Color{1, 1, 1, 0.5f}));
    bottom.quads.push_back(Quad({0, 0}, {100, 50}, Color::blue()));
    const Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 25, 25), {128, 128, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 75, 25), {0, 0, 255}));
}

TEST_F(Overlays, ImageQuadShowsItsPixelsAndTheirNewRevision) {
    auto image = std::make_shared<Image>(4, 4);
    for (size_t i = 0; i < image->rgba.size(); i += 4) image->rgba[i] = 255, image->rgba[i + 3] = 255;
    FixedOverlay hud(0);
    OverlayQuad q = Quad({0, 0}, {40, 40}, Color::white());
    q.image = image;
    hud.quads.push_back(q);
    EXPECT_TRUE(Near(PixelAt(Frame(), 20, 20), {255, 0, 0}));
    for (size_t i = 0; i < image->rgba.size(); i += 4) image->rgba[i] = 0, image->rgba[i + 1] = 255;
    EXPECT_TRUE(Near(PixelAt(Frame(), 20, 20), {255, 0, 0})) << "same revision: the cached texture";
    hud.quads[0].revision = 1;
    EXPECT_TRUE(Near(PixelAt(Frame(), 20, 20), {0, 255, 0}));
}

// A shared picture, such as the glyph atlas, that grows between two overlays
// of one frame: the first overlay's quads name the older revision.
TEST_F(Overlays, QuadsOfAnOlderRevisionOfAnImageStillShowIt) {
    auto image = std::make_shared<Image>(4, 4);
    for (size_t i = 0; i < image->rgba.size(); i += 4) image->rgba[i + 1] = 255, image->rgba[i + 3] = 255;
    FixedOverlay first(0), second(1);
    first.quads.push_back(Quad({0, 50}, {40, 80}, Color::blue()));  // a plain panel drawn just before
    OverlayQuad left = Quad({0, 0}, {40, 40}, Color::white());
    left.image = image;
    left.revision = 1;
    first.quads.push_back(left);
    OverlayQuad right = left;
    right.min = {60, 0};
    right.max = {100, 40};
    right.revision = 2;
    second.quads.push_back(right);
    for (int frame = 0; frame < 3; ++frame) {
        const Image picture = Frame();
        EXPECT_TRUE(Near(PixelAt(picture, 20, 20), {0, 255, 0})) << "frame " << frame;
        EXPECT_TRUE(Near(PixelAt(picture, 80, 20), {0, 255, 0})) << "frame " << frame;
    }
}

TEST_F(Overlays, ClipRectangleCutsTheQuad) {
    FixedOverlay hud(0);
    OverlayQuad q = Quad({0, 0}, {100, 60}, Color::white());
    q.clipMin = {20, 10};
    q.clipMax = {60, 40};
    hud.quads.push_back(q);
    const Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 30, 20), {255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 10, 20), {0, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(frame, 30, 50), {0, 0, 0}));
}

// A fade from black hides the scene: the cameras drawing to the screen under it are skipped, those
// drawing into a texture are not, and any quad that lets the scene show keeps the screen's cameras.
TEST_F(Overlays, OnlyAnOpaqueQuadOverTheWholeScreenSkipsTheScreensCameras) {
    AddBox({0, 0, 0}, Color::red(), {20, 20, 1});
    Camera& snapshot = AddCamera("Snapshot");
    snapshot.targetTexture = std::make_shared<RenderTexture>(32, 18);
    const Vector2 screen{kWidth, kHeight};
    OverlayQuad clipped = Quad({0, 0}, screen, Color::black());
    clipped.clipMin = {0, 0};
    clipped.clipMax = {kWidth / 2, kHeight};
    OverlayQuad picture = Quad({0, 0}, screen, Color::white());
    picture.image = std::make_shared<Image>(1, 1);
    OverlayQuad fadingCorner = Quad({0, 0}, screen, Color::black());
    fadingCorner.cornerColors = {{Color::black(), Color::black(), Color{0, 0, 0, 0.5f}, Color::black()}};
    const struct {
        const char* what;
        OverlayQuad quad;
        int cameras;
    } cases[] = {
        {"opaque, over all", Quad({-5, -5}, screen + Vector2{5, 5}, Color::black()), 1},
        {"nearly opaque", Quad({0, 0}, screen, Color{0, 0, 0, 0.99f}), 2},
        {"a pixel short", Quad({0, 0}, screen - Vector2{0, 1}, Color::black()), 2},
        {"clipped", clipped, 2},
        {"a picture", picture, 2},
        {"a see-through corner", fadingCorner, 2},
    };
    for (const auto& c : cases) {
        FixedOverlay fade(0);
        fade.quads.push_back(c.quad);
        const Image frame = Frame();
        EXPECT_EQ(renderer().stats().cameras, c.cameras) << c.what;
        if (c.cameras == 1) {
            EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2, kHeight / 2), {0, 0, 0})) << c.what;
        }
    }
}

}  // namespace
}  // namespace engine::test
