/*
 * Checks the pixel rectangles that anchors, pivots, offsets and sizes produce, at several screen
 * sizes and through scaled or plain parents. Each test builds a small tree under a canvas and
 * compares screenRect() with values worked out by hand. Every rectangle derives from its parent's,
 * so an error high in the tree shows in the children too.
 */
#include "UiFixture.h"

namespace {

using engine::Rect;
using engine::Vector2;

struct ScreenCase {
    int width, height;
    Rect corner, topRight, stretched, centredChild;  // expected pixels, origin bottom left
};

// googletest finds this by its name and argument type and prints the screen size for a failing
// case instead of raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

// The tolerance is needed because the 800x600 expectations are rounded to two decimals.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01) << what;
}

class UIRectTransformScreens : public uitest::UiTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(UIRectTransformScreens, AnchorsAndPivotFollowTheScreen) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    engine::GameObject* canvas = MakeCanvas();
    auto* corner = MakeImage(canvas, "Throttle", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 100});
    // The pivot is the top right corner, so the offset places that corner: 1280 - 10 = 1270 and
    // 720 - 10 = 710, and the image extends 100 left and 50 down from there.
    auto* topRight = MakeImage(canvas, "Pause", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
    // With stretched anchors the size is added to the span between them: 1280 - 40 = 1240 wide,
    // centred, which leaves 20 on each side.
    auto* panel = MakeImage(canvas, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    // Anchored to the panel's centre with the pivot at its own bottom edge, it starts at y 360 and
    // grows upward to 460.
    auto* child = MakeImage(panel, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {100, 100});

    ExpectRect(corner->GetComponent<engine::RectTransform>()->screenRect(), c.corner, "bottom-left corner");
    ExpectRect(topRight->GetComponent<engine::RectTransform>()->screenRect(), c.topRight, "top-right corner");
    ExpectRect(panel->GetComponent<engine::RectTransform>()->screenRect(), c.stretched, "stretched with margins");
    ExpectRect(child->GetComponent<engine::RectTransform>()->screenRect(), c.centredChild,
               "child pivoted at its bottom");
}

// The layout is designed for 1280x720, where the scale is 1; 1920x1080 gives 1.5, so the corner's
// 20 becomes 30. At 800x600 the width ratio is 0.625 and the height ratio 0.833; the scale is
// their geometric mean, about 0.7217, so 20 becomes 14.43 and 220 becomes 158.77.
INSTANTIATE_TEST_SUITE_P(Screens, UIRectTransformScreens,
                         testing::Values(ScreenCase{1280,
                                                    720,
                                                    {{20, 30}, {220, 130}},
                                                    {{1170, 660}, {1270, 710}},
                                                    {{20, 20}, {1260, 700}},
                                                    {{590, 360}, {690, 460}}},
                                         ScreenCase{1920,
                                                    1080,
                                                    {{30, 45}, {330, 195}},
                                                    {{1755, 990}, {1905, 1065}},
                                                    {{30, 30}, {1890, 1050}},
                                                    {{885, 540}, {1035, 690}}},
                                         // A 4:3 screen: the scale blends width and height.
                                         ScreenCase{800,
                                                    600,
                                                    {{14.43f, 21.65f}, {158.77f, 93.82f}},
                                                    {{720.61f, 556.70f}, {792.78f, 592.78f}},
                                                    {{14.43f, 14.43f}, {785.57f, 585.57f}},
                                                    {{363.92f, 300.0f}, {436.08f, 372.17f}}}));

using UIRectTransform = uitest::UiTest;

TEST_F(UIRectTransform, ScaleGrowsARectangleAndItsChildrenAboutThePivot) {
    engine::GameObject* canvas = MakeCanvas();
    auto* popup = MakeImage(canvas, "Popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* label = MakeImage(popup, "Label", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20});
    // The popup's pivot is its centre at (640, 360), so it becomes 400x50 around that point. The
    // label's offset scales as well as its size: its left edge is 440 + 10 * 2 = 460 and its
    // bottom 335 + 10 * 0.5 = 340.
    popup->transform()->SetLocalScale({2, 0.5f, 1});
    ExpectRect(popup->GetComponent<engine::RectTransform>()->screenRect(), {{440, 335}, {840, 385}}, "popup");
    ExpectRect(label->GetComponent<engine::RectTransform>()->screenRect(), {{460, 340}, {500, 350}}, "label inside");
}

TEST_F(UIRectTransform, PlainObjectsBetweenRectanglesPassTheParentRectangleOn) {
    engine::GameObject* canvas = MakeCanvas();
    // The group has no rectangle of its own. Lean must be anchored to the canvas above it, or
    // there would be no right edge at 1280 to measure from.
    engine::GameObject* group = engine::GameObject::Create("LeftRight");
    group->transform()->SetParent(canvas->transform(), false);
    auto* lean = MakeImage(group, "Lean", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100});
    ExpectRect(lean->GetComponent<engine::RectTransform>()->screenRect(), {{1180, 0}, {1280, 100}}, "lean button");
}

}  // namespace
