/*
 * Drives the bikeselection scene and checks browsing, ownership, buying and the way on to the
 * level selection. The bike on view is the static bike_Selection::bikeindex, while coins,
 * ownership and the ridden bike are kept in PlayerPrefs; tests write these directly and run a
 * frame so that the screen catches up. Some tests call the bike_Selection methods, others tap
 * buttons by their path. The longest one carries on into the gameplay scene to see which bike the
 * GameManager rides.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "menus/garage/BikeOwnership.h"
#include "menus/garage/bike_Selection.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/PointerScene.h"

namespace {

using engine::PlayerPrefs;
using game::bike_Selection;
using testing_support::PointerScene;

constexpr const char* kPanel = "Canvas/GaragePanel/";

struct Garage : PointerScene {
    Garage() : PointerScene("bikeselection") {}
    // Searches again on each call and dereferences the result, so it may be called only while the
    // garage scene is loaded.
    bike_Selection& garage() const { return *engine::FindObjectOfType<bike_Selection>(); }
    // The shown bike after the frame that follows a change.
    void ShowBike(int bike) {
        // Sets the index without next() or prev(), so a test reaches a bike in one step; the
        // buttons and the price text are checked only after the frame below.
        bike_Selection::bikeindex = bike;
        Frames(1);
    }
};

struct BrowseCase {
    int from;
    bool forward;
    int shown;
};

TEST(Garage, BrowsingWrapsAtBothEnds) {
    Garage scene;
    ASSERT_EQ(scene.garage().BikeCount(), 4);
    // With four bikes the indices run from 0 to 3: next from 3 gives 0 and prev from 0 gives 3.
    // The two middle cases check plain steps.
    for (const BrowseCase& c : {BrowseCase{3, true, 0}, {0, false, 3}, {1, true, 2}, {2, false, 1}}) {
        bike_Selection::bikeindex = c.from;
        c.forward ? scene.garage().next() : scene.garage().prev();
        EXPECT_EQ(bike_Selection::bikeindex, c.shown) << "from " << c.from << (c.forward ? " next" : " prev");
    }
}

struct OwnershipCase {
    const char* keys;  // which garage's key says the bike is owned
    bool unlockKey, panelKey;
};

// Either garage's key owns a bike; only a bike neither owns offers its price.
TEST(Garage, ABikeIsOwnedWhenEitherGaragesKeySaysSo) {
    Garage scene;
    // The price is held in two places, the scene's coinsrequiredToUnlock and game::BikePrice, and
    // both must match this table.
    const int prices[] = {0, 45000, 90000, 135000};
    for (int bike = 0; bike < 4; ++bike) {
        EXPECT_EQ(scene.garage().coinsrequiredToUnlock[static_cast<size_t>(bike)], prices[bike]) << "bike " << bike;
        EXPECT_EQ(game::BikePrice(bike), prices[bike]) << "the menu's garage charges another price for bike " << bike;
    }
    // Starts at bike 1 because the starter bike already has its UnlockBike key set when the garage
    // opens.
    for (int bike = 1; bike < 4; ++bike)
        for (const OwnershipCase& c : {OwnershipCase{"neither", false, false},
                                       {"UnlockBike", true, false},
                                       {"Bike", false, true},
                                       {"both", true, true}}) {
            // Both keys are written in each case, false included, so that the key set by the case
            // before does not count as ownership in this one.
            PlayerPrefs::SetInt(PlayerPrefs::Key("UnlockBike", bike), c.unlockKey);
            PlayerPrefs::SetInt(PlayerPrefs::Key("Bike", bike), c.panelKey);
            scene.ShowBike(bike);
            const bool owned = c.unlockKey || c.panelKey;
            SCOPED_TRACE("bike " + std::to_string(bike) + ", key: " + c.keys);
            EXPECT_EQ(scene.Shown(std::string(kPanel) + "Continue"), owned);
            EXPECT_EQ(scene.Shown(std::string(kPanel) + "Unlock"), !owned);
            // Bike 2 with neither key reads "Unlock For 90000 Coins"; with either key the text is
            // empty.
            EXPECT_EQ(scene.garage().unlockText->text,
                      owned ? "" : "Unlock For " + std::to_string(prices[bike]) + " Coins");
        }
}

TEST(Garage, TheStarterBikeIsOwnedOnAFreshInstall) {
    Garage scene;
    // The test writes no key itself, so the 1 must come from opening the garage.
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockBike0"), 1);
    EXPECT_TRUE(scene.Shown(std::string(kPanel) + "Continue"));
    EXPECT_TRUE(scene.Shown(std::string(kPanel) + "Continue/Owned"));
}

struct UnlockCase {
    int coins;
    bool bought;
    int coinsAfter;
};

TEST(Garage, UnlockingPaysThePriceOnlyWithEnoughCoins) {
    // Bike 1 costs 45000: the exact price is enough and leaves 0, one coin less buys nothing and
    // keeps the 44999, and 50000 leaves 5000.
    for (const UnlockCase& c : {UnlockCase{45000, true, 0}, {44999, false, 44999}, {50000, true, 5000}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins");
        // Built anew for each case: the second one expects UnlockBike1 to be 0 although the first
        // bought that bike, so it relies on starting with fresh prefs.
        Garage scene;
        PlayerPrefs::SetInt("Coins", c.coins);
        scene.ShowBike(1);
        scene.garage().UnlockBike();
        scene.Frames(1);
        EXPECT_EQ(PlayerPrefs::GetInt("UnlockBike1"), c.bought ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), c.coinsAfter);
        if (c.bought) {
            EXPECT_EQ(scene.TextOf(std::string(kPanel) + "Coins/Amount"), std::to_string(c.coinsAfter));
        }
        EXPECT_EQ(scene.Shown(std::string(kPanel) + "Continue"), c.bought);
        EXPECT_EQ(scene.Shown("Canvas/NotEnoughCoins"), !c.bought);
        // Long enough for the notice to have gone again; after a purchase it was not shown at all.
        scene.Seconds(2.1);
        EXPECT_FALSE(scene.Shown("Canvas/NotEnoughCoins")) << "the notice stays up";
    }
}

TEST(Garage, ABikeOwnedInTheMenusGarageCostsNothingHere) {
    Garage scene;
    PlayerPrefs::SetInt("Coins", 200000);
    PlayerPrefs::SetInt("Bike2", 1);
    scene.ShowBike(2);
    // Called directly because the Unlock button is hidden for an owned bike. Charging the price of
    // 90000 would leave 110000 coins.
    scene.garage().UnlockBike();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 200000);
}

// Browsing shows bikes; only Continue on an owned one makes it the bike ridden.
TEST(Garage, ContinueRidesTheShownBikeAndBrowsingRidesNothing) {
    Garage scene;
    PlayerPrefs::SetInt("UnlockBike2", 1);
    scene.garage().next();
    scene.garage().next();
    // Bike 2 is on view by now, yet the ridden bike is still 0, the answer while BikeModels has no
    // value.
    EXPECT_EQ(game::RiddenBike(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("BikeModels"));
    scene.garage().GoToLevelSelection();
    EXPECT_EQ(game::RiddenBike(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("BikeModels"), 2);
    EXPECT_TRUE(scene.Shown("Canvas/Loading"));
    // Checks at 1.9 and 2.1 seconds bracket the wait of about two seconds before the level
    // selection loads.
    scene.Seconds(1.9);
    EXPECT_EQ(scene.sceneName(), "bikeselection");
    scene.Seconds(0.2);
    EXPECT_EQ(scene.sceneName(), "Level_Selection");
}

TEST(Garage, BackReturnsToTheMenu) {
    Garage scene;
    scene.garage().back();
    scene.Frames(1);
    EXPECT_EQ(scene.sceneName(), "MainMenu");
}

// The whole way a player takes, through the buttons the screens show: unlock bike 1, ride on, pick level 1.
TEST(Garage, ThePlayerRidesTheBikeTheyUnlocked) {
    Garage scene;
    PlayerPrefs::SetInt("Coins", 45000);
    scene.Tap(std::string(kPanel) + "Next");
    scene.Tap(std::string(kPanel) + "Unlock");
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockBike1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
    scene.Tap(std::string(kPanel) + "Continue");
    scene.Seconds(2.1);
    ASSERT_EQ(scene.sceneName(), "Level_Selection");
    scene.Tap("Canvas/Levels/Level1");
    scene.Seconds(2.1);
    ASSERT_EQ(scene.sceneName(), "GamePlayScene");
    const game::GameManager& run = *game::GameManager::instance.get();
    EXPECT_EQ(game::Level_Selection::levelindex, 1);
    EXPECT_EQ(run.ridingBike, 1);
    EXPECT_TRUE(run.playerBikessssss[1]->activeSelf());
    EXPECT_EQ(bike_Selection::bikeindex, 1) << "the run changed the garage's bike";
}

// The garage shows models only: nothing in the showroom falls, collides or drives.
TEST(Garage, TheBikesOnShowAreModelsOnly) {
    Garage scene;
    for (const auto& model : scene.garage().bikemodels) {
        // Without this a model with no components would pass, since the loop below would have
        // nothing to check.
        EXPECT_TRUE(model->GetComponentsInChildren<engine::Component>().size() > 0);
        for (const engine::Component* part : model->GetComponentsInChildren<engine::Component>()) {
            const std::string type = part->typeInfo().name;
            EXPECT_TRUE(type == "Transform" || type == "MeshRenderer") << model->name << " has a " << type;
        }
    }
}

}  // namespace
