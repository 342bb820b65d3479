// A finished run on a completion panel without a bike: stars, the reward
// counted up stage by stage, the coins paid and the double-coins offer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/Counter.h"
#include "level/GameManager.h"
#include "level/StarRating.h"
#include "level/StarReveal.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::GameManager;

TEST(StarRating, WholeSecondsAgainstTheStarTimes) {
    struct Case {
        float run, threeStars, twoStars;
        int stars;
        const char* needed;
    };
    const Case cases[] = {
        {75.4f, 75.9f, 0.0f, 3, " You Have Earned 3 Stars "},  // both truncate to 75
        {76.0f, 75.9f, 0.0f, 1, "Time for 2 Stars: 00:00"},
        {76.0f, 75.9f, 90.0f, 2, "Time for 3 Stars: 01:16"},
        {91.0f, 75.9f, 90.0f, 1, "Time for 2 Stars: 01:30"},
    };
    for (const Case& c : cases) {
        const game::StarRating rating = game::RateRun(c.run, c.threeStars, c.twoStars);
        EXPECT_EQ(rating.stars, c.stars) << c.run;
        EXPECT_EQ(rating.neededText, c.needed) << c.run;
    }
}

TEST(StarRating, ClockDigitsRoundTheSecondsOnly) {
    EXPECT_EQ(game::MinutesSeconds(59.6f, " : "), "00 : 60");
    EXPECT_EQ(game::MinutesSeconds(61.2f, " : "), "01 : 01");
    EXPECT_EQ(game::MinutesSeconds(75.9f), "01:16");
}

// The fixture panel with a run finished on `level` after `seconds` on the clock.
struct FinishedRun {
    FinishedRun(int level, int backFlips, int frontFlips, float seconds = 30.0f) : app(RESULTS_TEST_CONTENT) {
        app->scenes().LoadNow("results");
        app->RunFrames(1);
        manager = engine::FindObjectOfType<GameManager>();
        GameManager::instance = manager;
        game::Level_Selection::levelindex = level;
        GameManager::currentTimer = seconds;
        manager->back_flips = backFlips;
        manager->front_flips = frontFlips;
    }
    std::string Shown(const engine::Ref<engine::Text>& text) const { return text->text; }
    // A part of the completion panel, shown or not.
    GameObject& Part(const std::string& path) const {
        engine::Transform* part = manager->LevelCompletepanel->transform()->Find(path);
        if (!part) throw std::runtime_error("no panel part " + path);
        return *part->gameObject();
    }
    std::string PanelState() { return manager->LevelCompletepanel->GetComponent<engine::Animator>()->currentState(); }

    testing_support::TestApp app;
    GameManager* manager = nullptr;
};

TEST(LevelComplete, PaysEachStageAndOffersTheDoubleOfTheTotal) {
    FinishedRun run(3, 2, 0);
    run.manager->levelComplete();
    run.app->RunFor(0.9);  // the set-up, then half of the level reward
    const int halfway = std::stoi(run.Shown(run.manager->completeCoinsText));
    EXPECT_GT(halfway, 3000);
    EXPECT_LT(halfway, 4200);
    EXPECT_EQ(run.Shown(run.manager->totalText), run.Shown(run.manager->completeCoinsText));
    run.app->RunFor(4.0);

    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 7850);  // 3 x 2400 + 2 x 100 + 0 + 3 x 150
    EXPECT_EQ(run.Shown(run.manager->totalText), "7850");
    EXPECT_EQ(run.Shown(run.manager->completeNumberText), "3");
    EXPECT_EQ(run.Shown(run.manager->totalTimeText), "00:30");
    EXPECT_EQ(run.Shown(run.manager->backFlipCoinsText), "200");
    EXPECT_EQ(run.Shown(run.manager->frontFlipCoinsText), "0");
    EXPECT_EQ(run.Shown(run.manager->doubleCoinText[0]), "15700");
    EXPECT_EQ(run.Shown(run.manager->doubleCoinText[2]), "3");
    EXPECT_EQ(run.PanelState(), "Offer") << "no front flips: the front-flip stage fires nothing";
    EXPECT_TRUE(run.Part("TotalBox/Highlight").activeSelf());
    EXPECT_EQ(game::Counter::_instance.get()->originalValue, 7850.0f);

    run.manager->CashDoublerPaanaal();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 15700);
    EXPECT_EQ(run.Shown(run.manager->totalText), "15700");
    EXPECT_FALSE(run.manager->cashDoubler->activeSelf());
    EXPECT_TRUE(run.manager->claimedRewardText->activeSelf());
    EXPECT_FALSE(run.manager->rewAdAvailable->gameObject()->activeSelf());
    for (const auto& shown : run.manager->cashDoublerEnablerObjects) EXPECT_TRUE(shown->activeSelf());
}

// The unlock, the star and the coins are one result, saved together the moment the panel opens:
// a game killed during the count-up keeps all of it.
TEST(LevelComplete, TheWholeResultIsSavedWhenThePanelOpensAndTheCountUpOnlyShowsIt) {
    FinishedRun run(3, 2, 1);
    run.manager->levelComplete();
    EXPECT_EQ(PlayerPrefs::GetInt("unlockstatus"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Star3"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 7950);  // 3 x 2400 + 3 x 100 + 3 x 150
    run.manager->front_flips = 5;                   // a flip counted after the finish changes nothing
    run.app->RunFor(5.0);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 7950);
    EXPECT_EQ(run.Shown(run.manager->totalText), "7950");
    EXPECT_EQ(run.Shown(run.manager->frontFlipText), "1");
}

// Rated at the finish, so checked when the scene loads: a missing star time would end the run there.
TEST(LevelComplete, EveryLevelOfTheSceneNeedsAStarTimeWhenItLoads) {
    testing_support::TempDir content;
    content.Write("scenes/Run.json", R"({"objects": [{"name": "Track"}, {"name": "GameManager", "components": [
        {"type": "GameManager", "levels": ["Track", "Track"], "target_time_for_3_stars": [14]}]}]})");
    testing_support::TestApp app(content.path());
    EXPECT_THAT([&] { app->scenes().LoadNow("Run"); },
                testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(
                    "GameManager: GameManager.target_time_for_3_stars: expected a 3-star time for each of the 2 "
                    "levels, got 1")));
}

TEST(LevelComplete, FrontFlipsAndTheStarBonusFireTheirTriggers) {
    FinishedRun run(2, 0, 1);
    run.manager->levelComplete();
    run.app->RunFor(5.0);
    EXPECT_EQ(run.PanelState(), "StarBonus");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2 * 2400 + 100 + 3 * 150);
}

TEST(LevelComplete, ASecondFinishWhileThePanelIsOpenPaysNothingMore) {
    FinishedRun run(1, 0, 0);
    run.manager->levelComplete();
    run.app->RunFor(0.5);
    run.manager->levelComplete();
    run.app->RunFor(5.0);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2400 + 450);
}

TEST(LevelComplete, ABalanceNearTheLimitStopsThereWhenPaidAndDoubled) {
    constexpr int kMax = std::numeric_limits<int>::max();
    FinishedRun run(3, 2, 0);
    PlayerPrefs::SetInt("Coins", kMax - 1000);
    run.manager->levelComplete();
    run.app->RunFor(5.0);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), kMax);
    run.manager->CashDoublerPaanaal();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), kMax);
}

TEST(LevelComplete, StarRecordAndUnlockMarkOnlyRise) {
    struct Case {
        int level;
        float seconds;  // 30 s: three stars; 80 s on level 6: one star
        int storedStars, storedUnlock;
        int stars, unlock;
    };
    const Case cases[] = {
        {3, 80.0f, 3, 1, 3, 3},  // level 3's three-star time is 40 s: a one-star run keeps the stored 3
        {6, 80.0f, 0, 5, 1, 6},
        {7, 30.0f, 1, 9, 3, 9},
        {7, 30.0f, 1, 5, 3, 7},
    };
    for (const Case& c : cases) {
        FinishedRun run(c.level, 0, 0, c.seconds);
        const std::string key = PlayerPrefs::Key("Star", c.level);
        PlayerPrefs::SetInt(key, c.storedStars);
        PlayerPrefs::SetInt("unlockstatus", c.storedUnlock);
        run.manager->levelComplete();
        run.app->RunFor(5.0);
        EXPECT_EQ(PlayerPrefs::GetInt(key), c.stars) << "level " << c.level;
        EXPECT_EQ(PlayerPrefs::GetInt("unlockstatus"), c.unlock) << "level " << c.level;
    }
}

TEST(LevelComplete, TheStarsAppearAfterTheCountStarts) {
    FinishedRun run(3, 0, 0, 80.0f);
    run.manager->levelComplete();
    run.app->RunFor(2.4);
    EXPECT_FALSE(run.manager->starfx->gameObject()->activeSelf());
    run.app->RunFor(1.5);
    EXPECT_EQ(run.manager->starfx->ea, 1);
    EXPECT_EQ(run.manager->blankStarFX->ea, 2);
    EXPECT_TRUE(run.Part("Stars/S1").activeSelf());
    EXPECT_FALSE(run.Part("Stars/S2").activeSelf());
    EXPECT_TRUE(run.Part("Blanks/B2").activeSelf());
    EXPECT_TRUE(run.Part("Deco1").activeSelf());
    EXPECT_FALSE(run.Part("Off1").activeSelf());
    EXPECT_EQ(run.Shown(run.manager->starTextNeededText), "Time for 2 Stars: 00:00");
}

TEST(Counter, CountsOnTheRealClockWhileTheGameIsPaused) {
    FinishedRun run(1, 0, 0);
    auto* counter = run.Part("TotalBox/Total").GetComponent<game::Counter>();
    run.manager->LevelCompletepanel->SetActive(true);
    counter->originalValue = 700.0f;
    counter->Count();
    engine::Time::SetTimeScale(0.0f);
    run.app->RunFor(1.0);
    const int shown = std::stoi(counter->text->text);
    EXPECT_GT(shown, 300);
    EXPECT_LT(shown, 400);
    run.app->RunFor(1.5);
    EXPECT_EQ(counter->text->text, "700");
    EXPECT_FALSE(counter->enabled());
}

}  // namespace
