// The controls screen in both places it opens: the menu's main panel and the pause panel. While it
// waits for a key the keys are its own: the back key cancels the wait and does nothing else; the next
// back closes the screen alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScene.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InputBindings.h"
#include "engine/ui/MenuNavigation.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/Layout.h"

namespace {

using menus_test::MenuScene;
using menus_test::Screen;
using testing_support::Overlap;
using testing_support::RectOf;

struct Place {
    const char* name;
    std::string screen;  // the controls screen's path
    void (*open)(MenuScene&);
    // The screen below is as it was: the menu asks nothing, the level stays paused.
    bool (*undisturbed)();
};

const Place kPlaces[] = {
    {"menu", Screen("ControlsPanel"),
     [](MenuScene& menu) {
         menu.OpenMainPanel();
         menu.Tap(Screen("MainPanelRoot/MainPanel/Controls"));
     },
     [] { return MenuScene::Shown(Screen("MainPanelRoot/MainPanel")) && !MenuScene::Shown(Screen("QuitPanel")); }},
    {"pause panel", "Panels/PausePanel/ControlsPanel",
     [](MenuScene& menu) {
         game::Level_Selection::levelindex = 1;
         menu.Load("GamePlayScene");
         menu.PressKey("P");
         menu.Seconds(0.5);
         menu.Tap("Panels/PausePanel/Card/Controls");
     },
     [] { return MenuScene::Shown("Panels/PausePanel") && engine::Time::timeScale() == 0.0f; }},
};

const std::vector<std::string>& ThrottleKeys() {
    return engine::InputBindings::Of(engine::Application::current()).Names("throttle", engine::InputDevice::Keyboard);
}

TEST(ControlsScreen, TheBackKeyCancelsTheWaitThenClosesTheScreenAlone) {
    for (const Place& place : kPlaces)
        for (const char* back : {"Escape", "Pad B"}) {
            SCOPED_TRACE(std::string(place.name) + ", " + back);
            MenuScene menu("");
            place.open(menu);
            ASSERT_TRUE(MenuScene::Shown(place.screen));
            const auto keys = ThrottleKeys();
            menu.Tap(place.screen + "/Card/Row(Clone)/Key1");
            ASSERT_TRUE(MenuScene::TextOf(place.screen + "/Card/Hint").starts_with("PRESS A KEY"));

            menu.PressKey(back);
            EXPECT_EQ(MenuScene::TextOf(place.screen + "/Card/Hint"), "") << "no longer waiting";
            EXPECT_EQ(ThrottleKeys(), keys);
            EXPECT_TRUE(MenuScene::Shown(place.screen));
            EXPECT_TRUE(place.undisturbed());

            menu.PressKey(back);
            EXPECT_FALSE(MenuScene::Shown(place.screen)) << "then back closes the screen, as its BACK does";
            EXPECT_TRUE(place.undisturbed());
        }
}

// Every slot, label and button lies on the screen's card, clear of the others.
TEST(ControlsScreen, EverythingSitsOnTheCard) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        MenuScene menu("");
        place.open(menu);
        const engine::Rect card = RectOf(*MenuScene::Object(place.screen + "/Card"));
        std::vector<const engine::GameObject*> parts;
        for (const engine::Transform* child : MenuScene::Object(place.screen + "/Card")->transform()->children())
            if (child->gameObject()->activeSelf() && child->gameObject()->name.starts_with("Row"))
                for (const engine::Transform* part : child->children()) parts.push_back(part->gameObject());
        for (const char* control : {"Reset", "Back"})
            parts.push_back(MenuScene::Object(place.screen + "/Card/" + control));
        for (const engine::GameObject* part : parts) {
            const engine::Rect rect = RectOf(*part);
            EXPECT_TRUE(testing_support::Inside(rect, card)) << part->name;
            for (const engine::GameObject* other : parts)
                EXPECT_TRUE(other == part || !Overlap(rect, RectOf(*other))) << part->name << " and " << other->name;
        }
    }
}

// The way a keyboard or a pad goes through the screen: to a slot, press it, press the new key.
// The key that fills the slot must not also press the highlighted slot again.
TEST(ControlsScreen, AKeyThatAlsoPressesButtonsIsBoundOnce) {
    struct Case {
        std::vector<std::string> steps;  // to the throttle's first slot of the device
        const char* slot;
        const char* press;
        engine::InputDevice device;
    };
    for (const Case& c :
         {Case{{"Tab"}, "Key1", "Return", engine::InputDevice::Keyboard},
          Case{{"Pad Down", "Pad Right", "Pad Right"}, "Pad1", "Pad A", engine::InputDevice::Gamepad}}) {
        SCOPED_TRACE(c.press);
        MenuScene menu("");
        engine::MenuNavigation& navigation = engine::MenuNavigation::Of(*menu.app);  // as the game adds it
        kPlaces[0].open(menu);
        const std::string screen = kPlaces[0].screen;
        for (const std::string& step : c.steps) menu.PressKey(step);
        ASSERT_TRUE(navigation.selected());
        ASSERT_EQ(navigation.selected()->name, c.slot);
        menu.PressKey(c.press);
        ASSERT_TRUE(MenuScene::TextOf(screen + "/Card/Hint").starts_with("PRESS A"));
        menu.PressKey(c.press);
        EXPECT_FALSE(MenuScene::TextOf(screen + "/Card/Hint").starts_with("PRESS A")) << "the slot waits no more";
        EXPECT_EQ(engine::InputBindings::Of(*menu.app).Names("throttle", c.device).front(), c.press);
    }
}

}  // namespace
