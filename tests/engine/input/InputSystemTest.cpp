#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "support/FocusProbe.h"
#include "support/TestApp.h"

namespace {

using testing_support::FocusProbe;

class InputSystemTest : public testing::Test {
protected:
    InputSystemTest() : app_(Options()) {
        engine::InputEvents::Drain();
        // As the program does at start-up, so that the first frame's events count.
        engine::InputSystem::Of(app_);
    }
    ~InputSystemTest() override { engine::Screen::SetSize(1280, 720); }

    engine::AppOptions Options() {
        engine::AppOptions o;
        o.contentDir = dir_.path();
        o.dataDir = dir_.path();
        o.settings = {{"tiltSource", "keys"}};
        return o;
    }

    // Steps frames until the clock reaches `seconds`, returning what one probe reads each frame.
    template <class Probe>
    auto Record(double seconds, Probe probe) {
        std::vector<decltype(probe())> seen;
        while (app_.time().realtime + 1e-9 < seconds) {
            app_.Step(1.0 / 60.0);
            seen.push_back(probe());
        }
        return seen;
    }

    testing_support::TempDir dir_;
    engine::Application app_;
};

TEST_F(InputSystemTest, ScriptStepsHappenInTheFrameTheirTimeIsReached) {
    engine::InputSystem::Of(app_).Play(engine::ParseInputScript("0.05 throttle down\n0.10 throttle up\n"));
    const auto held = Record(0.15, [] { return engine::Input::GetKey("Up"); });
    // Frames end at 1/60, 2/60, ...: 0.05 is frame 3, 0.10 frame 6.
    EXPECT_EQ(held, (std::vector<bool>{false, false, true, true, true, false, false, false, false}));
    EXPECT_TRUE(engine::InputSystem::Of(app_).scriptFinished());
}

TEST_F(InputSystemTest, ScriptKeyPressIsDownForOneFrameThenUp) {
    engine::InputSystem::Of(app_).Play(engine::ParseInputScript("0.02 key Escape\n"));
    const auto seen = Record(0.07, [] {
        return std::pair{engine::Input::GetKeyDown("Escape"), engine::Input::GetKeyUp("Escape")};
    });
    using Seen = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(seen, (Seen{{false, false}, {true, false}, {false, true}, {false, false}, {false, false}}));
}

TEST_F(InputSystemTest, ScriptTapIsATouchAtTheScaledPoint) {
    engine::Screen::SetSize(1920, 1080);
    engine::InputSystem::Of(app_).Play(engine::ParseInputScript("0 tap 640 180\n"));
    app_.Step(1.0 / 60.0);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    const engine::Touch touch = engine::Input::GetTouch(0);
    EXPECT_EQ(touch.phase, engine::TouchPhase::Began);
    EXPECT_EQ(touch.position, (engine::Vector2{960, 810})) << "reference points scale to the window; y counts up";
    app_.Step(1.0 / 60.0);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_THROW(engine::Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputSystemTest, ScriptDragMovesItsFingerEvenlyAndLiftsItAtTheEnd) {
    engine::InputSystem::Of(app_).Play(engine::ParseInputScript("0 drag 100 100 400 100 0.5\n"));
    const auto seen = Record(0.7, [] {
        if (engine::Input::touchCount() == 0) return std::pair{-1.0f, engine::TouchPhase::Stationary};
        const engine::Touch touch = engine::Input::GetTouch(0);
        EXPECT_FLOAT_EQ(touch.position.y, 620.0f);
        return std::pair{touch.position.x, touch.phase};
    });
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), (std::pair{100.0f, engine::TouchPhase::Began}));
    for (size_t i = 1; i < seen.size() && seen[i].first >= 0; ++i) {
        EXPECT_GT(seen[i].first, seen[i - 1].first) << "frame " << i;
        EXPECT_NEAR(seen[i].first - seen[i - 1].first, 300.0f / 30.0f, 0.5f) << "evenly, frame " << i;
    }
    const auto lifted =
        std::find_if(seen.begin(), seen.end(), [](const auto& s) { return s.second == engine::TouchPhase::Ended; });
    ASSERT_NE(lifted, seen.end());
    EXPECT_FLOAT_EQ(lifted->first, 400.0f);
    EXPECT_TRUE(engine::InputSystem::Of(app_).scriptFinished());
}

TEST_F(InputSystemTest, ScriptFocusAndPauseReachComponents) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<FocusProbe>();
    engine::InputSystem::Of(app_).Play(
        engine::ParseInputScript("0.02 focus lost\n0.02 pause\n0.05 resume\n0.05 focus gained\n"));
    app_.RunFor(0.1);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"focus lost", "paused", "resumed", "focus gained"}));
}

TEST_F(InputSystemTest, WindowEventsAndAxesThroughTheFacade) {
    engine::InputEvent move;
    move.type = engine::InputEvent::Type::PointerMove;
    move.position = {100, 100};
    engine::InputEvents::Push(move);
    app_.Step(1.0 / 60.0);
    move.position = {130, 80};
    engine::InputEvents::Push(move);
    for (const char* key : {"E", "A"}) {
        engine::InputEvent down;
        down.key = key;
        engine::InputEvents::Push(down);
    }
    app_.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse Y"), 2.0f);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(engine::Input::acceleration().x, 1.0f) << "E leans forward with tiltSource \"keys\"";
    EXPECT_EQ(engine::Input::mousePosition(), (engine::Vector3{130, 640, 0}));
    EXPECT_THROW(engine::Input::GetAxis("Jump"), std::invalid_argument);
}

}  // namespace
