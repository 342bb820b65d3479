// What a run looks like once the gameplay scene has woken and started.
#include <gtest/gtest.h>

#include "GameplayScene.h"
#include "analytics/CustomAnalytics.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "menus/garage/BikeOwnership.h"
#include "menus/garage/bike_Selection.h"
#include "riding/Motorcycle_Controller.h"

namespace {

using game::GameManager;
using level_test::GameplayScene;

struct LevelCase {
    int level;
    const char* numberText;
    // From level 2 on, the rows follow 700 coins per level: level 7 costs 7 * 700 = 4900. Level 1
    // is the exception at 500.
    int revivePrice;
    bool keepsSkipButton;
};

class LevelStart : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelStart, ShowsTheLevelNumberPricesTheReviveAndKeepsTheSkipButtonOnlyWhereItIsOffered) {
    const LevelCase c = GetParam();
    GameplayScene scene(c.level);
    GameManager& run = scene.manager();
    EXPECT_EQ(run.levelNumberText->text, c.numberText);
    EXPECT_EQ(run.CoinsToRevive, c.revivePrice);
    EXPECT_EQ(run.UseCoinsText->text, std::to_string(c.revivePrice));
    // The reference itself must be empty where no skip is offered. The check is fatal so that the
    // button is only dereferenced when it is known to exist; where kept, it starts hidden.
    ASSERT_EQ(static_cast<bool>(run.skipButton), c.keepsSkipButton);
    if (c.keepsSkipButton) {
        EXPECT_FALSE(run.skipButton->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStart,
                         ::testing::Values(LevelCase{1, "01", 500, false}, LevelCase{2, "02", 1400, false},
                                           LevelCase{7, "07", 4900, false}, LevelCase{10, "10", 7000, true},
                                           LevelCase{11, "11", 7700, false}, LevelCase{12, "12", 8400, true},
                                           LevelCase{13, "13", 9100, true}, LevelCase{17, "17", 11900, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(LevelStart, HidesTheJumpButtonOnLevelOneOnly) {
    GameplayScene first(1);
    EXPECT_FALSE(first.manager().jumpButton->activeSelf());
    first.level = 4;  // level 2's intro takes the whole HUD away
    // The same fixture is loaded again with the new level number, and the manager is then fetched
    // anew for the reloaded scene.
    first.Load();
    EXPECT_TRUE(first.manager().jumpButton->activeSelf());
}

TEST(LevelStart, ActivatesOnlyTheChosenLevel) {
    GameplayScene scene(2);
    const GameManager& run = scene.manager();
    EXPECT_FALSE(run.levels[0]->activeSelf());
    EXPECT_TRUE(run.levels[1]->activeSelf());
    EXPECT_FALSE(run.levels[2]->activeSelf());
    // The finish found by tag must sit directly under the chosen level's root, so a finish
    // belonging to another level fails the check.
    EXPECT_EQ(engine::GameObject::FindWithTag("Complete")->transform()->parent()->gameObject(), run.levels[1].get());
}

TEST(LevelStart, TheClockStandsUntilTheFirstThrottlePress) {
    GameplayScene scene(1);
    scene.Frames(60);
    EXPECT_FLOAT_EQ(GameManager::currentTimer, 0.0f);
    EXPECT_EQ(scene.manager().currentTimeText->text, "00 : 00");
    scene.manager().isThrottledefine(true);
    scene.Frames(60);
    // Sixty frames make one second. The tolerance of 0.02 leaves room for one frame more or less,
    // about 0.017 seconds.
    EXPECT_NEAR(GameManager::currentTimer, 1.0f, 0.02f);
    EXPECT_EQ(scene.manager().currentTimeText->text, "00 : 01");
}

// Minutes and seconds are worked out separately, with no carry between them. At 59.6 seconds the
// minutes truncate to 0 while the seconds round up to 60, which gives "00 : 60". At 725.4 there
// are 12 full minutes and 5.4 seconds left, which gives "12 : 05".
TEST(ClockText, RoundsTheSecondsAndTruncatesTheMinutes) {
    EXPECT_EQ(GameManager::ClockText(0.0f), "00 : 00");
    EXPECT_EQ(GameManager::ClockText(59.6f), "00 : 60");
    EXPECT_EQ(GameManager::ClockText(61.2f), "01 : 01");
    EXPECT_EQ(GameManager::ClockText(67.0f), "01 : 07");
    EXPECT_EQ(GameManager::ClockText(725.4f), "12 : 05");
}

TEST(LevelStart, SendsTheStartEventUnlessTheFunnelIsClosed) {
    {
        // The inner scope ends this scene before the next one is built. The comparison is with the
        // whole list, so a second event would fail it as well.
        GameplayScene scene(1);
        EXPECT_EQ(game::CustomAnalytics::sent.get(), std::vector<std::string>{"Started_LV_01"});
    }
    GameplayScene closed(2);
    engine::PlayerPrefs::SetInt("doneCycle", 1);
    // The constructor's load ran before the preference was set and may have logged events.
    // Clearing the list here leaves only what the second load and the pause send.
    game::CustomAnalytics::sent->clear();
    closed.Load();
    // On an open funnel a pause sends an event of its own, so this shows that later events are
    // held back too, not just the start event.
    closed.manager().Buttonsargs("Pause");
    closed.Frames(10);
    EXPECT_TRUE(game::CustomAnalytics::sent->empty());
}

// The bike confirmed in a garage is the one ridden, and the run leaves the garage's shown bike alone.
TEST(LevelStart, RidesTheBikeChosenInTheGarage) {
    GameplayScene scene(1);
    const GameManager& standIn = scene.manager();
    EXPECT_TRUE(standIn.playerBikessssss[static_cast<size_t>(standIn.bikNumbr)]->activeSelf());

    game::ConfirmBike(2);
    // The bike shown in the garage differs from the confirmed one, 3 against 2, so the checks can
    // tell which of them the scene used and whether it changed the other.
    game::bike_Selection::bikeindex = 3;
    scene.Load();
    const GameManager& chosen = scene.manager();
    EXPECT_EQ(game::bike_Selection::bikeindex, 3) << "the gameplay scene overwrote the garage's bike";
    // Exactly one bike may be active: the one at index 2.
    for (size_t bike = 0; bike < chosen.playerBikessssss.size(); ++bike)
        EXPECT_EQ(chosen.playerBikessssss[bike]->activeSelf(), bike == 2) << "bike " << bike;
    EXPECT_EQ(chosen.playerBike.get(), chosen.playerBikessssss[2].get());
}

}  // namespace
