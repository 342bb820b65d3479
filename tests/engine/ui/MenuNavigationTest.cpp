// A gamepad steering the menus, through SDL's virtual joystick as a plugged-in pad would.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuNavigation.h"

namespace {

using engine::GameObject;

// Three buttons in a column, a virtual pad and the Gamepads object that listens to it. Input goes
// from SDL through Pump() into pads_, and Frame() then lets the menu navigation act on it, so a
// pad change needs both calls in that order.
class MenuNavigation : public uitest::UiTest {
protected:
    // This is not a constructor because the ASSERT macros return from the function they are in,
    // which a constructor does not allow.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index_, 0) << SDL_GetError();
        // The attach event must reach pads_ before the next line: SDL finds a joystick by instance
        // id only once it has been opened, and pads_ is what opens it. joystick_ is therefore
        // borrowed and is not closed here.
        Pump();
        joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
        ASSERT_NE(joystick_, nullptr) << "the pad was opened when it came";

        canvas_ = MakeCanvas();
        for (const char* name : {"Top", "Middle", "Bottom"}) {
            // The list grows with each pass, so y runs 200, 0, -200 from the canvas centre and the
            // buttons stand top to bottom.
            const float y = 200.0f - 200.0f * static_cast<float>(buttons_.size());
            GameObject* object = MakeImage(canvas_, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {300, 100});
            auto* button = object->AddComponent<engine::Button>();
            button->onClick.AddListener([this, name] { clicks_.push_back(name); });
            buttons_.push_back(button);
        }
        // Called for its effect; the returned navigation is dropped, and later calls fetch it
        // again.
        engine::MenuNavigation::Of(app_);
        Frame();
    }
    void TearDown() override {
        SDL_JoystickDetachVirtual(index_);
        // pads_ is a member and outlives this function, so it has to hear of the removal and let
        // go of the pad before SDL's controller subsystem shuts down.
        Pump();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // What the window does each frame: SDL's events to the pads.
    void Pump() {
        // Turns the virtual pad's new state into SDL events; the loop below then empties the
        // queue, so nothing is left for a later Pump().
        SDL_JoystickUpdate();
        for (SDL_Event e; SDL_PollEvent(&e);) pads_.Handle(e);
    }
    // Down and up each get their own Pump() and Frame(), so the menu sees the button held for one
    // frame and released in the next.
    void Tap(SDL_GameControllerButton button) {
        for (Uint8 state : {Uint8(1), Uint8(0)}) {
            SDL_JoystickSetVirtualButton(joystick_, button, state);
            Pump();
            Frame();
        }
    }
    std::string Highlighted() {
        GameObject* selected = engine::MenuNavigation::Of(app_).selected();
        return selected ? selected->name : "";
    }

    engine::Gamepads pads_;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    GameObject* canvas_ = nullptr;
    std::vector<engine::Button*> buttons_;
    std::vector<std::string> clicks_;
};

TEST_F(MenuNavigation, TheDpadMovesBetweenTheButtonsAFingerCouldPressAndAPressesIt) {
    EXPECT_EQ(pads_.connected(), 1);
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(clicks_.empty()) << "nothing is highlighted before the d-pad is used";

    // With nothing highlighted yet, the first step picks the top button instead of moving on from
    // one.
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Highlighted(), "Top");
    EXPECT_TRUE(buttons_[0]->highlighted);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Highlighted(), "Middle");
    EXPECT_FALSE(buttons_[0]->highlighted);
    // Bottom is the only button below Middle, so once it is locked the highlight has nowhere to
    // go; the d-pad does not wrap round to Top.
    buttons_[2]->interactable = false;
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Highlighted(), "Middle") << "a locked button is passed over";
    Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(Highlighted(), "Top");
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Top"}));

    MakeImage(canvas_, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // No input is given here: the highlight is checked against what can be reached in every frame,
    // not just when a key is used.
    Frame();
    EXPECT_EQ(Highlighted(), "") << "a panel over the highlighted button takes the highlight away";
}

TEST_F(MenuNavigation, TabStepsThroughTheButtonsInReadingOrderAndReturnPressesTheOneReached) {
    const auto key = [this](const char* name, bool down) {
        engine::InputEvent event;
        event.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
        event.key = name;
        engine::InputEvents::Push(event);
        Frame();
    };
    const auto press = [&](const char* name) {
        key(name, true);
        key(name, false);
    };
    press("Tab");
    EXPECT_EQ(Highlighted(), "Top");
    press("Tab");
    press("Tab");
    EXPECT_EQ(Highlighted(), "Bottom");
    press("Tab");
    EXPECT_EQ(Highlighted(), "Top") << "round to the first";
    // Shift stays down around the whole Tab press. Going back from Top wraps to Bottom, the mirror
    // of the forward wrap above.
    key("Left Shift", true);
    press("Tab");
    key("Left Shift", false);
    EXPECT_EQ(Highlighted(), "Bottom") << "Shift+Tab goes back";
    press("Return");
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Bottom"}));
}

TEST_F(MenuNavigation, UnpluggingThePadLetsGoOfTheButtonItHeld) {
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // Pressed but not let go, unlike Tap(), so the pad vanishes while the button is held and no
    // button-up of the test's own can end the press.
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
    Pump();
    Frame();
    EXPECT_TRUE(buttons_[0]->isPressed());
    SDL_JoystickDetachVirtual(index_);
    Pump();
    Frame();
    EXPECT_EQ(pads_.connected(), 0);
    EXPECT_FALSE(buttons_[0]->isPressed());
}

}  // namespace
