// What the main panel shows lies whole on the screen, clear of the house-ad icon over it.
#include <gtest/gtest.h>

#include <string>

#include "MenuScene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "support/Layout.h"

namespace {

using menus_test::MenuScene;
using menus_test::Screen;
using testing_support::Inside;
using testing_support::Overlap;
using testing_support::RectOf;

// True only when the whole rectangle lies between (0, 0) and the current screen size; a partly
// cut-off one fails.
bool OnScreen(const engine::Rect& r) {
    return Inside(
        r, {{0.0f, 0.0f}, {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}});
}

TEST(MenuLayout, TheBalanceAndTheMainPanelsButtonsAreOnTheScreenAndClearOfTheHouseAd) {
    MenuScene menu("");
    menu.OpenMainPanel();
    EXPECT_TRUE(OnScreen(RectOf(*MenuScene::Object("MenuCanvas/TopBar/Coins")))) << "the coin balance";
    const engine::Rect houseAd = RectOf(*MenuScene::Object("HouseAdCanvas/HouseAdSpot"));
    // The loop below looks at direct children of the panel only, so a button nested deeper would
    // not be checked.
    engine::Transform* panel = MenuScene::Object(Screen("MainPanelRoot/MainPanel"))->transform();
    int buttons = 0;
    for (int i = 0; i < panel->childCount(); ++i) {
        const engine::GameObject& child = *panel->GetChild(i)->gameObject();
        // Children without a Button component are skipped, so decoration may reach under the house
        // ad.
        if (!child.GetComponent<engine::Button>()) continue;
        ++buttons;
        EXPECT_TRUE(OnScreen(RectOf(child))) << child.name;
        EXPECT_FALSE(Overlap(RectOf(child), houseAd)) << child.name << " lies under the house ad";
    }
    // Guards against an empty pass: if the buttons moved to another parent, the loop would check
    // nothing and still succeed. At least six must be found.
    EXPECT_GT(buttons, 5);
}

}  // namespace
