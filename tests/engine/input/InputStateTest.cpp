#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace {

using engine::InputEvent;
using engine::InputState;
using engine::TouchPhase;
using engine::Vector2;

constexpr int kHeight = 720;

InputEvent Key(InputEvent::Type type, const char* name) {
    InputEvent e;
    e.type = type;
    e.key = name;
    return e;
}

InputEvent Pointer(InputEvent::Type type, int pointer, Vector2 windowPosition, const char* button = "") {
    InputEvent e;
    e.type = type;
    e.pointer = pointer;
    e.position = windowPosition;
    e.key = button;
    return e;
}

InputEvent Value(InputEvent::Type type, float value) {
    InputEvent e;
    e.type = type;
    e.value = value;
    return e;
}

struct KeyFrame {
    bool held, down, up;
};

void ExpectKey(const InputState& s, const char* name, KeyFrame expected, int frame) {
    EXPECT_EQ(s.key(name), expected.held) << "frame " << frame;
    EXPECT_EQ(s.keyDown(name), expected.down) << "frame " << frame;
    EXPECT_EQ(s.keyUp(name), expected.up) << "frame " << frame;
}

TEST(InputStateKeys, DownHeldUpAcrossFrames) {
    InputState s;
    const uint64_t untouched = s.keyStamp();
    s.BeginFrame();
    s.Apply(Key(InputEvent::Type::KeyDown, "Left"), kHeight);
    ExpectKey(s, "Left", {true, true, false}, 1);
    const uint64_t pressed = s.keyStamp();
    EXPECT_NE(pressed, untouched);
    s.BeginFrame();
    s.Apply(Key(InputEvent::Type::KeyDown, "Left"), kHeight);  // a repeat changes nothing
    ExpectKey(s, "Left", {true, false, false}, 2);
    EXPECT_EQ(s.keyStamp(), pressed);
    s.BeginFrame();
    s.Apply(Key(InputEvent::Type::KeyUp, "Left"), kHeight);
    ExpectKey(s, "Left", {false, false, true}, 3);
    EXPECT_NE(s.keyStamp(), pressed);
    s.BeginFrame();
    ExpectKey(s, "Left", {false, false, false}, 4);
    EXPECT_NE(InputState().keyStamp(), s.keyStamp()) << "a new state starts from a stamp of its own";
}

TEST(InputStateKeys, EveryPressLastsAFrameEvenWhenReleasedAtOnce) {
    InputState s;
    s.BeginFrame();
    s.Apply(Key(InputEvent::Type::KeyDown, "Space"), kHeight);
    s.Apply(Key(InputEvent::Type::KeyUp, "Space"), kHeight);
    s.Apply(Key(InputEvent::Type::KeyDown, "Space"), kHeight);
    s.Apply(Key(InputEvent::Type::KeyDown, "P"), kHeight);  // other keys do not wait
    ExpectKey(s, "Space", {true, true, false}, 1);
    ExpectKey(s, "P", {true, true, false}, 1);
    s.BeginFrame();
    ExpectKey(s, "Space", {false, false, true}, 2);
    s.BeginFrame();
    ExpectKey(s, "Space", {true, true, false}, 3);
    s.BeginFrame();
    ExpectKey(s, "Space", {true, false, false}, 4);
}

TEST(InputStateKeys, NamesIgnoreCaseAndTheBackKeyIsEscape) {
    InputState s;
    s.BeginFrame();
    s.Apply(Key(InputEvent::Type::KeyDown, "AC Back"), kHeight);
    s.Apply(Key(InputEvent::Type::KeyDown, "space"), kHeight);
    EXPECT_TRUE(s.keyDown("Escape"));
    EXPECT_TRUE(s.key("Pad B"));
    EXPECT_TRUE(s.key("SPACE"));
    EXPECT_TRUE(s.anyKey());
    EXPECT_FALSE(s.key("Return"));
    // However each event spells it, it is the one key.
    s.BeginFrame();
    s.Apply(Key(InputEvent::Type::KeyUp, "SPACE"), kHeight);
    s.Apply(Key(InputEvent::Type::KeyUp, "escape"), kHeight);
    ExpectKey(s, "Space", {false, false, true}, 2);
    ExpectKey(s, "ac back", {false, false, true}, 2);
    EXPECT_FALSE(s.anyKey());
}

TEST(InputStateTouches, PhasesAndPositionsFromBeginToEnd) {
    InputState s;
    s.BeginFrame();
    s.Apply(Pointer(InputEvent::Type::PointerDown, 1, {100, 700}), kHeight);
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].fingerId, 0);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(s.touches()[0].position, (Vector2{100, 20})) << "y counts up from the bottom";

    s.BeginFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Stationary);
    s.BeginFrame();
    s.Apply(Pointer(InputEvent::Type::PointerMove, 1, {130, 690}), kHeight);
    s.Apply(Pointer(InputEvent::Type::PointerMove, 1, {140, 680}), kHeight);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches()[0].deltaPosition, (Vector2{40, 20}));

    s.BeginFrame();
    s.Apply(Pointer(InputEvent::Type::PointerUp, 1, {140, 680}), kHeight);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
    s.BeginFrame();
    EXPECT_TRUE(s.touches().empty());
}

TEST(InputStateTouches, TapWithinOneFrameBeginsThenEnds) {
    InputState s;
    s.BeginFrame();
    s.Apply(Pointer(InputEvent::Type::PointerDown, 1, {640, 360}), kHeight);
    s.Apply(Pointer(InputEvent::Type::PointerUp, 1, {640, 360}), kHeight);
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);
    s.BeginFrame();
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
}

TEST(InputStateTouches, FirstFingerActsAsTheMouse) {
    InputState s;
    s.BeginFrame();
    s.Apply(Pointer(InputEvent::Type::PointerDown, 1, {100, 620}), kHeight);
    s.Apply(Pointer(InputEvent::Type::PointerDown, 2, {900, 620}), kHeight);
    EXPECT_TRUE(s.mouseButtonDown(0));
    EXPECT_EQ(s.mousePosition(), (Vector2{100, 100}));

    s.BeginFrame();
    s.Apply(Pointer(InputEvent::Type::PointerMove, 1, {110, 610}), kHeight);
    s.Apply(Pointer(InputEvent::Type::PointerMove, 2, {990, 520}), kHeight);
    EXPECT_EQ(s.mouseDelta(), (Vector2{10, 10})) << "only the first finger moves the mouse";

    s.BeginFrame();
    s.Apply(Pointer(InputEvent::Type::PointerUp, 1, {110, 610}), kHeight);
    EXPECT_TRUE(s.mouseButtonUp(0)) << "the second finger does not take over";
    EXPECT_EQ(s.touches().size(), 2u);
}

TEST(InputStateMouse, ButtonsAndThePointerTheUiSees) {
    InputState s;
    s.BeginFrame();
    s.Apply(Pointer(InputEvent::Type::PointerMove, 0, {10, 710}), kHeight);
    s.Apply(Pointer(InputEvent::Type::PointerDown, 0, {10, 710}, "Right"), kHeight);
    EXPECT_TRUE(s.mouseButtonDown(1));
    EXPECT_FALSE(s.mouseButton(0));
    EXPECT_EQ(s.mouseDelta(), Vector2::zero()) << "the first position seen is no movement";

    s.BeginFrame();
    s.Apply(Pointer(InputEvent::Type::PointerDown, 0, {20, 700}), kHeight);
    s.Apply(Pointer(InputEvent::Type::PointerDown, 3, {500, 500}), kHeight);
    const auto pointers = s.pointers();
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].id, 0);
    EXPECT_TRUE(pointers[0].pressed);
    EXPECT_EQ(pointers[0].position, (Vector2{20, 20}));
    EXPECT_EQ(pointers[0].delta, (Vector2{10, 10}));
    EXPECT_EQ(pointers[1].id, 3);
    EXPECT_TRUE(pointers[1].held);
}

struct TiltCase {
    engine::TiltSource source;
    const char* heldKey;  // nullptr: none
    float wheelSteps;
    float stick;
    float expected;
};

void PrintTo(const TiltCase& c, std::ostream* out) {
    *out << "source " << static_cast<int>(c.source) << " key " << (c.heldKey ? c.heldKey : "-") << " wheel "
         << c.wheelSteps << " stick " << c.stick;
}

class InputStateTilt : public testing::TestWithParam<TiltCase> {};

TEST_P(InputStateTilt, ComesFromTheChosenSource) {
    const TiltCase& c = GetParam();
    InputState s(c.source);
    s.BeginFrame();
    if (c.heldKey) s.Apply(Key(InputEvent::Type::KeyDown, c.heldKey), kHeight);
    for (int i = 0; i < static_cast<int>(c.wheelSteps < 0 ? -c.wheelSteps : c.wheelSteps); ++i)
        s.Apply(Value(InputEvent::Type::Wheel, c.wheelSteps < 0 ? -1.0f : 1.0f), kHeight);
    if (c.stick != 0) s.Apply(Value(InputEvent::Type::Tilt, c.stick), kHeight);
    s.BeginFrame();
    EXPECT_FLOAT_EQ(s.tilt(), c.expected);
}

using engine::TiltSource;
INSTANTIATE_TEST_SUITE_P(
    Sources, InputStateTilt,
    testing::Values(TiltCase{TiltSource::Keys, "Q", 0, 0, -1}, TiltCase{TiltSource::Keys, "E", 3, 0.5f, 1},
                    TiltCase{TiltSource::Keys, nullptr, 3, 0.5f, 0}, TiltCase{TiltSource::Wheel, "E", 3, 0, 0.3f},
                    TiltCase{TiltSource::Wheel, nullptr, -30, 0, -1}, TiltCase{TiltSource::Device, "Q", 3, 0.5f, 0.5f},
                    TiltCase{TiltSource::Device, nullptr, 0, 7, 1}, TiltCase{TiltSource::Auto, "Q", 3, 0.5f, -1},
                    TiltCase{TiltSource::Auto, nullptr, 3, 0.5f, 0.5f},
                    TiltCase{TiltSource::Auto, nullptr, 3, 0, 0.3f}));

}  // namespace
