/*
 * Checks a slider's value rules and how the value, its pointer input and its fill and handle stay
 * in step. The first suite sets values under various limits; the second builds a full slider and
 * records every reported change in changes_. A value may come from a drag, a setter or a direct
 * write, and the tests fix which of these notify listeners.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/ui/Slider.h"

namespace {

using engine::Slider;

struct ClampCase {
    float min, max;
    bool wholeNumbers;
    float set;
    float expected;
};

void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << c.min << ".." << c.max << (c.wholeNumbers ? " whole" : "") << " set " << c.set;
}

class UISliderValue : public uitest::UiTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(UISliderValue, IsClampedAndRounded) {
    const ClampCase& c = GetParam();
    auto* slider = MakeImage(MakeCanvas(), "Volume", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40})
                       ->AddComponent<Slider>();
    // The limits and rounding go in before SetValue(), which applies them to the value it is
    // given.
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.wholeNumbers;
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value, c.expected);
}

// The 2.5 case expects 2, not 3: a tie goes to the even number. 12.7 and -5.2 show that a rounded
// value still ends inside the limits.
INSTANTIATE_TEST_SUITE_P(Cases, UISliderValue,
                         testing::Values(ClampCase{0, 1, false, 0.25f, 0.25f}, ClampCase{0, 1, false, 1.5f, 1},
                                         ClampCase{0, 1, false, -3, 0}, ClampCase{0, 10, true, 3.4f, 3},
                                         ClampCase{0, 10, true, 3.6f, 4}, ClampCase{0, 10, true, 2.5f, 2},
                                         ClampCase{0, 10, true, 12.7f, 10}, ClampCase{-5, 5, true, -5.2f, -5}));

// A slider track from x 440 to 840 (canvas centre, 400 wide) with a fill and a handle.
class UISlider : public uitest::UiTest {
protected:
    UISlider() {
        auto* track = MakeImage(MakeCanvas(), "Music", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
        // Both anchors are at the left edge and the width is zero, so whatever width the fill
        // shows later was given by the slider.
        auto* fill = MakeImage(track, "Fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* handle = MakeImage(track, "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
        slider_ = track->AddComponent<Slider>();
        slider_->fillRect = fill->GetComponent<engine::RectTransform>();
        slider_->handleRect = handle->GetComponent<engine::RectTransform>();
        slider_->onValueChanged.AddListener([this](float v) { changes_.push_back(v); });
    }

    Slider* slider_ = nullptr;
    std::vector<float> changes_;
};

TEST_F(UISlider, PressAndDragFollowThePointerAlongTheTrack) {
    // The value is the pointer's share of the track: (540 - 440) / 400 = 0.25.
    Down(1, 540, 360);  // a quarter along
    Frame();
    EXPECT_FLOAT_EQ(slider_->value, 0.25f);
    Move(1, 740, 350);  // drags at once, no threshold
    Frame();
    EXPECT_FLOAT_EQ(slider_->value, 0.75f);
    // The pointer has left the track but still holds the slider. The raw share would be (2000 -
    // 440) / 400 = 3.9, which is clamped to 1.
    Move(1, 2000, 350);  // past the end
    Frame();
    Up(1, 2000, 350);
    Frame();
    EXPECT_FLOAT_EQ(slider_->value, 1.0f);
    // Three entries for a press, two moves and a lift: lifting at the same place changes nothing
    // and so reports nothing.
    EXPECT_EQ(changes_, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    const engine::Rect fill = slider_->fillRect->screenRect();
    EXPECT_FLOAT_EQ(fill.max.x, 840) << "the fill reaches the end";
    EXPECT_FLOAT_EQ(slider_->handleRect->screenRect().center().x, 840);
}

TEST_F(UISlider, OnlyChangesAreReported) {
    slider_->SetValue(0.5f);
    slider_->SetValue(0.5f);
    // Silent for listeners, yet the handle follows, to 440 + 320 = 760, with no frame run in
    // between.
    slider_->SetValueWithoutNotify(0.8f);
    EXPECT_EQ(changes_, (std::vector<float>{0.5f}));
    EXPECT_FLOAT_EQ(slider_->handleRect->screenRect().center().x, 440 + 0.8f * 400);
}

TEST_F(UISlider, ValuesWrittenDirectlyAreClampedByTheNextFrame) {
    // A plain field write runs no code, so 7 stays there until the slider's next update. That
    // correction is not reported as a change.
    slider_->value = 7;
    Frame();
    EXPECT_FLOAT_EQ(slider_->value, 1.0f);
    EXPECT_TRUE(changes_.empty());
}

}  // namespace
