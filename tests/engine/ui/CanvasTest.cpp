#include "UiFixture.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace {

using UICanvas = uitest::UiTest;

TEST_F(UICanvas, BuildsQuadsInOverlayPixelsInHierarchyOrder) {
    engine::Screen::SetSize(1920, 1080);
    engine::GameObject* canvas = MakeCanvas();
    auto* bar = MakeImage(canvas, "Fuel", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 20})->GetComponent<engine::UIImage>();
    bar->imageType = engine::ImageType::Filled;
    bar->fillOrigin = engine::FillOrigin::Right;
    bar->fillAmount = 0.25f;
    bar->color = engine::Color::red();
    auto* label = MakeImage(canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
    label->GetComponent<engine::UIImage>()->SetEnabled(false);
    auto* text = label->AddComponent<engine::Text>();
    text->text = "GO";
    text->fontSize = 30;
    auto* hidden = MakeImage(canvas, "Hidden", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    hidden->SetActive(false);

    engine::OverlayDrawList list;
    canvas->GetComponent<engine::Canvas>()->BuildOverlay(list, {1920, 1080});
    ASSERT_EQ(list.quads().size(), 3u) << "the fill bar and two glyphs";

    const engine::OverlayQuad& fill = list.quads()[0];
    EXPECT_EQ(fill.min, (engine::Vector2{225, 0}))
        << "a quarter from the right, top of the screen at 1.5 pixels per unit";
    EXPECT_EQ(fill.max, (engine::Vector2{300, 30}));
    EXPECT_EQ(fill.uvMin.x, 0.75f);
    EXPECT_EQ(fill.color, engine::Color::red());
    EXPECT_EQ(fill.image, nullptr);

    for (size_t i = 1; i < 3; ++i) {
        const engine::OverlayQuad& glyph = list.quads()[i];
        ASSERT_NE(glyph.image, nullptr);
        EXPECT_GT(glyph.max.x, glyph.min.x);
        EXPECT_GT(glyph.uvMax.x, glyph.uvMin.x);
        EXPECT_LE(glyph.uvMax.y, 1.0f);
        EXPECT_GT(glyph.min.x, 960 - 225) << "inside the label";
        EXPECT_LT(glyph.max.x, 960 + 225);
        EXPECT_GT(glyph.max.y - glyph.min.y, 30) << "30 units are 45 pixels here; capitals are most of that";
    }
}

TEST_F(UICanvas, RawImageShowsTheImageItIsGiven) {
    engine::GameObject* canvas = MakeCanvas();
    auto* photo = MakeImage(canvas, "Photo", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {64, 32});
    photo->GetComponent<engine::UIImage>()->SetEnabled(false);
    auto* raw = photo->AddComponent<engine::RawImage>();
    auto pixels = std::make_shared<engine::Image>(4, 2);
    raw->texture = pixels;
    raw->texture.revision = 3;
    engine::OverlayDrawList list;
    canvas->GetComponent<engine::Canvas>()->BuildOverlay(list, {1280, 720});
    ASSERT_EQ(list.quads().size(), 1u);
    EXPECT_EQ(list.quads()[0].image, pixels);
    EXPECT_EQ(list.quads()[0].revision, 3u);
    EXPECT_EQ(list.quads()[0].min, (engine::Vector2{0, 688}));
}

}  // namespace
