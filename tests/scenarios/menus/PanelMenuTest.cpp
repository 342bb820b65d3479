/*
 * Checks the rules behind the garage, the mode locks and the level markers by comparing what the
 * menu shows with what the store holds. PanelMenu starts the menu and lets its timeline finish;
 * tests then write keys or statics, trigger an action by name and look at the result after a
 * frame. Values that the menu reads at its start need a Reopen after they are written. Bike tests
 * set the static bikeindex and step with Next or Prev, so that the panel redraws for the bike
 * under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"
#include "menus/garage/BikeOwnership.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/PointerScene.h"

namespace {

using engine::PlayerPrefs;
using game::MainMenu;
using testing_support::PointerScene;

// Ends in a slash, so object names are appended directly.
constexpr const char* kGarage = "MenuCanvas/Screens/GaragePanel/";

// The panel menu once its start-up timeline has run.
struct PanelMenu : PointerScene {
    PanelMenu() : PointerScene("MainMenu") { Seconds(4.5); }
    // The menu again, as a player comes back to it with the store as it is now.
    void Reopen() {
        // Only the scene is loaded again; application and store stay, so keys written since the
        // first start now take effect.
        app->scenes().LoadNow("MainMenu");
        Seconds(4.5);
    }
    MainMenu& menu() const { return *MainMenu::Instance.get(); }
    // Skips the tap and calls the controller by action name, then runs one frame so that the
    // visible state is current when the test looks.
    void Action(const std::string& name) {
        menu().buttonsargs(name);
        Frames(1);
    }
};

TEST(PanelGarage, BrowsingWrapsAtBothEnds) {
    PanelMenu scene;
    scene.Action("play");
    const int count = static_cast<int>(scene.menu().bikemodels.size());
    // The cases below have 3 as the last index, so another number of bikes must stop the test here
    // rather than give misleading failures.
    ASSERT_EQ(count, 4);
    struct Case {
        int from;
        const char* step;
        int shown;
    };
    // Both ends and both directions: Next from 3 gives 0 and Prev from 0 gives 3, while the two
    // middle cases show a plain step of one.
    for (const Case& c : {Case{3, "Next", 0}, {0, "Prev", 3}, {1, "Next", 2}, {2, "Prev", 1}}) {
        MainMenu::bikeindex = c.from;
        scene.Action(c.step);
        EXPECT_EQ(MainMenu::bikeindex, c.shown) << c.step << " from " << c.from;
        EXPECT_TRUE(scene.menu().bikemodels[static_cast<size_t>(c.shown)]->activeInHierarchy());
    }
}

// Either garage's key owns a bike here too, at the garage scene's prices.
TEST(PanelGarage, ABikeIsOwnedWhenEitherGaragesKeySaysSo) {
    PanelMenu scene;
    scene.Action("play");
    struct Case {
        const char* keys;
        bool unlockKey, panelKey;
    };
    // Starts at 1 because the menu's own start marks bike 0 as owned, so "neither" could not be
    // tested on it.
    for (int bike = 1; bike < 4; ++bike)
        for (const Case& c : {Case{"neither", false, false},
                              {"UnlockBike", true, false},
                              {"Bike", false, true},
                              {"both", true, true}}) {
            // Both keys are written for each case, as 0 or 1, so nothing remains from the
            // combination before.
            PlayerPrefs::SetInt(PlayerPrefs::Key("UnlockBike", bike), c.unlockKey);
            PlayerPrefs::SetInt(PlayerPrefs::Key("Bike", bike), c.panelKey);
            // Stands one bike short and steps onto the one under test: for bike 3 the index is set
            // to 2 and Next makes it 3. Setting the index alone would leave the panel showing the
            // previous bike.
            MainMenu::bikeindex = bike - 1;
            scene.Action("Next");
            SCOPED_TRACE("bike " + std::to_string(bike) + ", key: " + c.keys);
            const bool owned = c.unlockKey || c.panelKey;
            EXPECT_EQ(scene.Shown(std::string(kGarage) + "Ride"), owned);
            EXPECT_EQ(scene.Shown(std::string(kGarage) + "Buy"), !owned);
            EXPECT_EQ(scene.menu().Pricecoinstxt->text, std::to_string(game::BikePrice(bike)));
        }
}

TEST(PanelGarage, BuyingPaysThePriceOnlyWithEnoughCoinsAndNeverForAnOwnedBike) {
    struct Case {
        int coins;
        // `bought` means owned at the end, so it is also true for the bike owned beforehand, whose
        // coins must stay untouched.
        bool ownedBefore;
        bool bought;
        int coinsAfter;
    };
    // Bike 2 costs 90000: the exact sum buys it and leaves 0, one coin less buys nothing, and
    // 200000 with the bike already owned stays 200000.
    for (const Case& c : {Case{90000, false, true, 0}, {89999, false, false, 89999}, {200000, true, true, 200000}}) {
        SCOPED_TRACE(std::to_string(c.coins) + (c.ownedBefore ? " coins, owned in the garage scene" : " coins"));
        PanelMenu scene;
        PlayerPrefs::SetInt("Coins", c.coins);
        // Ownership is recorded under the garage scene's key, so this row also shows that "buy"
        // honours the key the panel doesn't write itself.
        if (c.ownedBefore) PlayerPrefs::SetInt("UnlockBike2", 1);
        scene.Action("play");
        MainMenu::bikeindex = 1;
        scene.Action("Next");
        scene.Action("buy");
        EXPECT_EQ(game::IsBikeOwned(2), c.bought);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), c.coinsAfter);
        EXPECT_EQ(scene.Shown(std::string(kGarage) + "Ride"), c.bought);
        EXPECT_EQ(game::RiddenBike(), 0) << "buying alone rides nothing";
        EXPECT_EQ(scene.Shown(std::string(kGarage) + "NotEnoughCoins"), !c.bought) << "short of coins, it says so";
        // The notice must be gone on its own after 2.1 s, without a further action.
        scene.Seconds(2.1);
        EXPECT_FALSE(scene.Shown(std::string(kGarage) + "NotEnoughCoins")) << "for a moment";
    }
}

// Browsing onto an owned bike shows it; only Ride makes it the bike ridden, kept for the next start.
TEST(PanelGarage, RideConfirmsTheShownBikeAndBrowsingRidesNothing) {
    PanelMenu scene;
    PlayerPrefs::SetInt("Bike3", 1);
    scene.Action("play");
    // From bike 0, Prev wraps to 3, the bike just marked as owned.
    scene.Action("Prev");
    EXPECT_EQ(MainMenu::bikeindex, 3);
    EXPECT_EQ(game::RiddenBike(), 0);
    scene.Action("select");
    EXPECT_EQ(game::RiddenBike(), 3);
    EXPECT_EQ(MainMenu::CurrentBike, 3);
    // A fresh start of the menu has to take its index from the store, which shows that the ride
    // was saved and not just held in a static.
    scene.Reopen();
    EXPECT_EQ(MainMenu::bikeindex, 3) << "the menu opens on the bike ridden";
}

// Mode locks follow the open level slots: 10 opens the first, 20 the second (and mode selection's
// own lock), 29 the third.
TEST(PanelLocks, ModesOpenWithTheLevelSlots) {
    struct Case {
        int levels;
        bool open[3];
    };
    // Values sit on both sides of each threshold: 9 and 10, 19 and 20, 28 and 29.
    for (const Case& c : {Case{9, {false, false, false}},
                          {10, {true, false, false}},
                          {19, {true, false, false}},
                          {20, {true, true, false}},
                          {28, {true, true, false}},
                          {29, {true, true, true}}}) {
        SCOPED_TRACE("Levels " + std::to_string(c.levels));
        PanelMenu scene;
        PlayerPrefs::SetInt("Levels", c.levels);
        // The locks are set when the menu starts, and PanelMenu had already started it before the
        // key was written.
        scene.Reopen();
        const auto& locks = scene.menu().modeLockButtons;
        // Must hold before the loop, which indexes up to 5. Entries 0 to 2 are the locks and 3 to
        // 5 the matching badges, so mode 1 uses entries 1 and 4.
        ASSERT_EQ(locks.size(), 6u);
        for (size_t mode = 0; mode < 3; ++mode) {
            // Lock and badge are opposites: a mode shows one or the other, never both.
            EXPECT_EQ(locks[mode]->activeSelf(), !c.open[mode]) << "lock " << mode;
            EXPECT_EQ(locks[mode + 3]->activeSelf(), c.open[mode]) << "badge " << mode;
        }
        scene.Action("play");
        scene.Tap(std::string(kGarage) + "Ride");
        // Mode selection's lock shares the second mode's threshold: shown at 19, gone at 20.
        EXPECT_EQ(scene.Shown("MenuCanvas/Screens/ModeSelection/Locked"), c.levels < 20);
    }
}

}  // namespace

namespace {

// A level marker of the panel menu's map, in front of the menu's camera.
engine::GameObject& Marker(const std::string& name, const std::string& tag) {
    engine::GameObject& marker = *engine::GameObject::Create(name);
    marker.tag = tag;
    const engine::Transform& eye = *engine::Camera::main()->transform();
    // Four units straight ahead of the camera, so the marker projects to the middle of the view
    // whichever way the camera faces.
    marker.transform()->SetPosition(eye.position() + eye.forward() * 4.0f);
    // The collider gives the marker a body that a tap can hit; the object has nothing to draw.
    marker.AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    return marker;
}

// Gives the point to tap for an object in the world; the depth in the projected z is dropped.
engine::Vector2 OnScreen(const engine::GameObject& object) {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(object.transform()->position());
    return {at.x, at.y};
}

TEST(PlayScript, AReleasedTapOnALevelMarkerStartsThatLevel) {
    struct Case {
        const char* name;
        const char* tag;
        bool release;
        int startedLevel;  // 0: nothing starts
    };
    // A marker starts a level only with the level tag, a name that is a whole number from 1 to 12,
    // and a released tap. The other rows break one condition each, with 0 and 13 just outside the
    // range.
    const std::vector<Case> cases = {
        {"12", "Level1", true, 12}, {"12", "Untagged", true, 0}, {"12", "Level1", false, 0},
        {"0", "Level1", true, 0},   {"13", "Level1", true, 0},   {"x1", "Level1", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " tagged " + c.tag + (c.release ? "" : ", held"));
        PanelMenu scene;
        scene.menu().Coins.assign(12, 0);
        // Coins is indexed from zero, so level 12 reads entry 11; the odd amount can't be mistaken
        // for the zeros around it.
        scene.menu().Coins[11] = 4321;
        // A starting value that no case asks for, so an untouched index is told apart from a newly
        // set one.
        game::Level_Selection::levelindex = 5;
        const engine::Vector2 at = OnScreen(Marker(c.name, c.tag));
        scene.Frames(1);
        if (c.release) {
            // A drag from a point to itself is a press and a release on the spot; the other branch
            // leaves the pointer down.
            scene.Drag(at, at, 1);
        } else {
            scene.Press(at);
        }
        scene.Frames(1);
        EXPECT_EQ(game::Level_Selection::levelindex, c.startedLevel ? c.startedLevel : 5);
        EXPECT_EQ(scene.Shown("MenuCanvas/Screens/Loading"), c.startedLevel != 0);
        if (c.startedLevel) {
            EXPECT_EQ(MainMenu::currentLevelCoins, 4321);
        }
    }
}

}  // namespace
