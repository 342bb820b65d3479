#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/InputScript.h"
#include "support/TestApp.h"

namespace {

using engine::InputScriptError;
using engine::ParseInputScript;
using Action = engine::InputScriptStep::Action;

struct GoodLine {
    const char* text;
    Action action;
    const char* key;
    engine::Vector2 point;
};

void PrintTo(const GoodLine& c, std::ostream* out) { *out << c.text; }

class InputScriptGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(InputScriptGoodLine, ParsesToOneStep) {
    const GoodLine& c = GetParam();
    const auto script = ParseInputScript(c.text);
    ASSERT_EQ(script.steps.size(), 1u) << c.text;
    const auto& step = script.steps[0];
    EXPECT_EQ(step.action, c.action) << c.text;
    EXPECT_EQ(step.key, c.key) << c.text;
    EXPECT_EQ(step.point, c.point) << c.text;
    EXPECT_EQ(step.line, 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, InputScriptGoodLine,
                         testing::Values(GoodLine{"1.50 throttle down", Action::KeyDown, "Up", {}},
                                         GoodLine{"3.20 left up", Action::KeyUp, "Left", {}},
                                         GoodLine{"2 brake down", Action::KeyDown, "Down", {}},
                                         GoodLine{"2 right down", Action::KeyDown, "Right", {}},
                                         GoodLine{"6.0 key Escape", Action::KeyPress, "Escape", {}},
                                         GoodLine{"2.0 key space down", Action::KeyDown, "Space", {}},
                                         GoodLine{"2.0 key Left Shift up", Action::KeyUp, "Left Shift", {}},
                                         GoodLine{"4.00 tap 640 360", Action::Tap, "", {640, 360}},
                                         GoodLine{"\t4 tap 0 720   # bottom-left corner", Action::Tap, "", {0, 720}},
                                         GoodLine{"4 press 100.5 600", Action::PointerDown, "", {100.5f, 600}},
                                         GoodLine{"5.0 focus lost", Action::FocusLost, "", {}},
                                         GoodLine{"8.0 focus gained", Action::FocusGained, "", {}},
                                         GoodLine{"1 pause", Action::Pause, "", {}},
                                         GoodLine{"1 resume\r", Action::Resume, "", {}}));

struct BadLine {
    const char* script;
    const char* message;
};

void PrintTo(const BadLine& c, std::ostream* out) { *out << c.script; }

class InputScriptBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLine, FailsNamingLineAndProblem) {
    const BadLine& c = GetParam();
    try {
        ParseInputScript(c.script);
        FAIL() << "accepted: " << c.script;
    } catch (const InputScriptError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLine,
    testing::Values(BadLine{"abc throttle down", "line 1: time \"abc\" is not a number"},
                    BadLine{"1.5s throttle down", "line 1: time \"1.5s\" is not a number"},
                    BadLine{"-1 throttle down", "line 1: times start at 0"},
                    BadLine{"# warm-up\n\n2 throttle down\n1 throttle up",
                            "line 4: time 1 is before the previous line's 2"},
                    BadLine{"1", "line 1: a verb must follow the time"},
                    BadLine{"1 jump",
                            "line 1: unknown verb \"jump\" (throttle, brake, left, right, key, tap, press, "
                            "release, drag, focus, pause, resume)"},
                    BadLine{"1 throttle", "line 1: throttle needs down or up"},
                    BadLine{"1 throttle sideways", "line 1: expected down or up, got \"sideways\""},
                    BadLine{"1 brake down now", "line 1: unexpected \"now\" after brake"},
                    BadLine{"1 key", "line 1: key needs a key name"},
                    BadLine{"1 key Flux", "line 1: unknown key \"Flux\""},
                    BadLine{"1 tap 640", "line 1: tap needs a point X Y"},
                    BadLine{"1 tap 640 y", "line 1: y \"y\" is not a number"},
                    BadLine{"1 tap 1281 360", "line 1: 1281 360 is outside the 1280x720 screen"},
                    BadLine{"1 release 10 10", "line 1: nothing is pressed at 10 10"},
                    BadLine{"1 press 10 10\n2 press 10 10", "line 2: 10 10 is already pressed"},
                    BadLine{"1 focus", "line 1: focus needs lost or gained"},
                    BadLine{"1 focus away", "line 1: focus is lost or gained, not \"away\""},
                    BadLine{"1 pause now", "line 1: unexpected \"now\" after pause"},
                    BadLine{"1 drag 0 0 10 10", "line 1: drag needs X1 Y1 X2 Y2 SECONDS"},
                    BadLine{"1 drag 0 0 10 10 0", "line 1: a drag lasts more than 0 seconds"},
                    BadLine{"1 drag 0 0 1300 10 1", "line 1: 1300 10 is outside the 1280x720 screen"}));

TEST(InputScript, TapByNameKeepsTheWholeNameOrPath) {
    const auto script = ParseInputScript("1 tap Play\n2 tap Panels/Pause Panel/Resume\n3 tap 640 360\n");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].action, Action::TapObject);
    EXPECT_EQ(script.steps[0].target, "Play");
    EXPECT_EQ(script.steps[1].target, "Panels/Pause Panel/Resume");
    EXPECT_EQ(script.steps[2].action, Action::Tap) << "two numbers stay a point";
}

TEST(InputScript, ADragHoldsItsFingerUntilItEnds) {
    const auto script = ParseInputScript(
        "1 drag 100 100 400 100 0.5\n"
        "1.2 tap 640 360   # the drag's finger is still down\n"
        "1.5 tap 640 360   # and lifted now\n");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].action, Action::Drag);
    EXPECT_EQ(script.steps[0].end, (engine::Vector2{400, 100}));
    EXPECT_DOUBLE_EQ(script.steps[0].duration, 0.5);
    EXPECT_EQ(script.steps[0].pointer, 1);
    EXPECT_EQ(script.steps[1].pointer, 2);
    EXPECT_EQ(script.steps[2].pointer, 1);
}

TEST(InputScript, HeldTouchesGetTheirOwnPointersAndReleaseTheirOwn) {
    const auto script = ParseInputScript(
        "1 press 100 600   # throttle\n"
        "1 press 1100 600  # lean\n"
        "2 release 100 600\n"
        "2 tap 640 360\n"
        "3 release 1100 600\n");
    ASSERT_EQ(script.steps.size(), 5u);
    EXPECT_EQ(script.steps[0].pointer, 1);
    EXPECT_EQ(script.steps[1].pointer, 2);
    EXPECT_EQ(script.steps[2].pointer, 1);
    EXPECT_EQ(script.steps[3].pointer, 1) << "a lifted finger's number is free again";
    EXPECT_EQ(script.steps[4].pointer, 2);
    EXPECT_EQ(script.steps[4].line, 5);
}

TEST(InputScript, TheLowestLiftedNumberIsUsedFirst) {
    const auto script = ParseInputScript(
        "1 press 10 10\n1 press 20 20\n1 press 30 30\n"
        "2 release 20 20\n2 release 10 10\n"
        "3 press 40 40\n3 press 50 50\n3 tap 1 1\n3 press 60 60\n");
    std::vector<int> pointers;
    for (const auto& step : script.steps) pointers.push_back(step.pointer);
    EXPECT_EQ(pointers, (std::vector<int>{1, 2, 3, 2, 1, 1, 2, 4, 4}));
}

TEST(InputScript, AnErrorQuotesOnlyTheStartOfAHugeLine) {
    try {
        ParseInputScript("1 key " + std::string(10'000'000, 'x'));
        FAIL() << "accepted";
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "line 1: unknown key \"" + std::string(40, 'x') + "...\"");
    }
}

TEST(InputScript, CommentsAndBlankLinesAreSkipped) {
    const auto script = ParseInputScript("# a demo run\n\n   \n0.5 throttle down # go\n");
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].line, 4);
    EXPECT_DOUBLE_EQ(script.steps[0].time, 0.5);
}

TEST(InputScript, FileErrorsNameTheFile) {
    const testing_support::TempDir dir;
    const auto file = dir.Write("demo.inputs", "1 throttle down\n2 wheelie\n");
    EXPECT_THAT([&] { engine::LoadInputScript(file); }, testing::ThrowsMessage<InputScriptError>(testing::StartsWith(
                                                            file.string() + " line 2: unknown verb \"wheelie\"")));
    EXPECT_THAT([&] { engine::LoadInputScript(dir.path() / "missing.inputs"); },
                testing::ThrowsMessage<InputScriptError>(testing::HasSubstr("cannot open")));
}

}  // namespace
