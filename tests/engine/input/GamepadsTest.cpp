#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/input/Gamepads.h"
#include "engine/input/InputEvent.h"

namespace {

SDL_Event ButtonEvent(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}

struct ButtonCase {
    Uint8 button;
    const char* key;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.key; }

class GamepadButton : public testing::TestWithParam<ButtonCase> {};

TEST_P(GamepadButton, IsAKeyOfItsOwn) {
    engine::InputEvents::Drain();
    engine::Gamepads pads;
    EXPECT_TRUE(pads.Handle(ButtonEvent(SDL_CONTROLLERBUTTONDOWN, GetParam().button)));
    EXPECT_TRUE(pads.Handle(ButtonEvent(SDL_CONTROLLERBUTTONUP, GetParam().button)));
    const auto events = engine::InputEvents::Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, engine::InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].key, GetParam().key);
    EXPECT_EQ(events[1].type, engine::InputEvent::Type::KeyUp);
}

INSTANTIATE_TEST_SUITE_P(Map, GamepadButton,
                         testing::Values(ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_UP, "Pad Up"},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Pad Left"},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_A, "Pad A"},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_B, "Pad B"},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_START, "Pad Start"},
                                         ButtonCase{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Pad Left Shoulder"}));

SDL_Event AxisEvent(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

std::vector<std::string> KeyChanges(const std::vector<engine::InputEvent>& events) {
    std::vector<std::string> changes;
    for (const auto& e : events)
        if (e.type != engine::InputEvent::Type::Tilt)
            changes.push_back((e.type == engine::InputEvent::Type::KeyDown ? "down " : "up ") + e.key);
    return changes;
}

TEST(Gamepads, TriggersAndTheStickPressKeysPastHalfWayWithoutChattering) {
    engine::InputEvents::Drain();
    engine::Gamepads pads;
    for (Sint16 value : {Sint16(10000), Sint16(20000), Sint16(14000), Sint16(20000), Sint16(5000)})
        pads.Handle(AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, value));
    pads.Handle(AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, -30000));
    pads.Handle(AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 30000));
    EXPECT_EQ(KeyChanges(engine::InputEvents::Drain()),
              (std::vector<std::string>{"down Pad Right Trigger", "up Pad Right Trigger", "down Pad Stick Left",
                                        "up Pad Stick Left", "down Pad Stick Right"}));
}

TEST(Gamepads, UnpluggingLetsGoOfWhatThePadHeld) {
    engine::InputEvents::Drain();
    engine::Gamepads pads;
    pads.Handle(AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
    pads.Handle(ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    engine::InputEvents::Drain();
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 7;
    EXPECT_TRUE(pads.Handle(removed));
    auto changes = KeyChanges(engine::InputEvents::Drain());
    std::sort(changes.begin(), changes.end());
    EXPECT_EQ(changes, (std::vector<std::string>{"up Pad A", "up Pad Right Trigger"}));
}

TEST(Gamepads, LeftStickIsTheTiltWithADeadZone) {
    engine::InputEvents::Drain();
    engine::Gamepads pads;
    for (Sint16 raw : {Sint16(-32768), Sint16(3000), Sint16(16384)}) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = raw;
        pads.Handle(e);
    }
    auto events = engine::InputEvents::Drain();
    std::erase_if(events, [](const auto& e) { return e.type != engine::InputEvent::Type::Tilt; });
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FLOAT_EQ(events[0].value, -1.0f);
    EXPECT_FLOAT_EQ(events[1].value, 0.0f);
    EXPECT_NEAR(events[2].value, 0.5f, 1e-4);
}

TEST(Gamepads, LeavesOtherEventsToTheWindow) {
    engine::Gamepads pads;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(pads.Handle(key));
    EXPECT_TRUE(pads.Handle(ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE)))
        << "unmapped buttons are still the pad's";
    EXPECT_TRUE(engine::InputEvents::Drain().empty());
}

}  // namespace
