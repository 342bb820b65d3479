/*
 * Opens the Level_Selection scene with a chosen amount of saved progress and checks its pages,
 * locks, stars, coins and exits by tap, keyboard and pad. LevelScreen counts the levels in the
 * gameplay scene first, then saves unlockstatus and loads the selection screen again to show it.
 * Levels count from 1 in object paths and prefs, but from 0 in the levels and locks arrays.
 * Several tests expect 15 levels to a page and three pages, and one names Level35 as the last, so
 * adding levels can mean changing them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/MenuNavigation.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/Layout.h"
#include "support/PointerScene.h"

namespace {

using engine::PlayerPrefs;
using game::Level_Selection;
using testing_support::Overlap;
using testing_support::PointerScene;
using testing_support::RectOf;

std::string Button(int level) { return "Canvas/Levels/Level" + std::to_string(level); }

// The scene as a player opens it with this much progress saved.
struct LevelScreen : PointerScene {
    // The base opens the screen before any progress is saved, so the body has to load it a second
    // time once unlockstatus is written.
    explicit LevelScreen(int unlockstatus = 0) : PointerScene("Level_Selection") {
        // Set before the gameplay scene loads, so that it wakes on a level it holds; the scene is
        // opened here just to count its levels.
        Level_Selection::levelindex = 1;
        app->scenes().LoadNow("GamePlayScene");
        levelCount = engine::FindObjectOfType<game::GameManager>()->LevelCount();
        PlayerPrefs::SetInt("unlockstatus", unlockstatus);
        app->scenes().LoadNow("Level_Selection");
        Frames(1);
    }
    Level_Selection& selection() const { return *engine::FindObjectOfType<Level_Selection>(); }
    // On whichever page the level is.
    bool Playable(int level) const {
        // Level 1 is at index 0, so a level below 1 or beyond the arrays must not be passed in.
        // The button and its lock are separate objects, and both must agree that the level is
        // open.
        const size_t i = static_cast<size_t>(level - 1);
        return selection().levels[i]->interactable && !selection().locks[i]->activeSelf();
    }
    // The level buttons of the page on the screen, by level.
    std::map<int, engine::Rect> ShownLevels() const {
        std::map<int, engine::Rect> shown;
        // Looks one past the last level, so a surplus button would get into the map and upset the
        // count of levels seen.
        for (int level = 1; level <= levelCount + 1; ++level)
            if (Shown(Button(level))) shown[level] = RectOf(Object(Button(level)));
        return shown;
    }
    int levelCount = 0;
};

bool OnScreen(const engine::Rect& rect) {
    return testing_support::Inside(
        rect, {{0, 0}, {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}});
}

// Page by page, every level has its button, whole on the screen, clear of the others and of the
// screen's own controls, and a tap on it reaches it.
TEST(LevelSelection, EveryLevelOfTheGameplaySceneHasAButtonOnAPage) {
    // Progress of 100 opens every level and so starts the screen on its last page.
    LevelScreen screen(100);
    ASSERT_GT(screen.levelCount, 15) << "more than one page";
    EXPECT_EQ(screen.selection().levels.size(), static_cast<size_t>(screen.levelCount));
    EXPECT_EQ(screen.selection().locks.size(), static_cast<size_t>(screen.levelCount));
    std::map<int, int> seen;  // level -> times shown
    // Rounds up at 15 levels a page: 35 levels give 49 / 15 = 3 pages.
    const int pages = (screen.levelCount + 14) / 15;
    for (int page = 0; page < pages; ++page) {
        const auto shown = screen.ShownLevels();
        for (const auto& [level, rect] : shown) {
            SCOPED_TRACE("level " + std::to_string(level));
            ++seen[level];
            EXPECT_EQ(screen.TextOf(Button(level) + "/Number"), std::to_string(level));
            EXPECT_TRUE(OnScreen(rect));
            // Being on the screen is not enough: something drawn over the button could still take
            // the tap.
            EXPECT_TRUE(engine::EventSystem::Of(*screen.app).Reaches(screen.Object(Button(level))));
            for (const char* control : {"Canvas/Back", "Canvas/Title", "Canvas/Coins", "Canvas/Pages/Page",
                                        "Canvas/Pages/Previous", "Canvas/Pages/Next"})
                EXPECT_FALSE(Overlap(rect, RectOf(screen.Object(control)))) << control;
            for (const auto& [other, otherRect] : shown)
                EXPECT_TRUE(other == level || !Overlap(rect, otherRect)) << "level " << other;
        }
        // One tap for each page, the last included, so the screen ends on the page it started
        // from. That is the last page, which the final check relies on.
        screen.Tap("Canvas/Pages/Next");
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(screen.levelCount));
    // The size check above catches a missing level; this one catches a level shown on two pages.
    for (const auto& [level, times] : seen) EXPECT_EQ(times, 1) << "level " << level;
    EXPECT_TRUE(screen.Shown(Button(screen.levelCount))) << "past the last page comes the first, and so round";
}

// The screen opens where the player goes on: on the page of the furthest open level.
TEST(LevelSelection, OpensOnThePageOfTheFurthestOpenLevel) {
    // The furthest open level is unlockstatus + 1: 14 means level 15, the last on page 1, while 15
    // means level 16, the first on page 2.
    for (const auto& [unlockstatus, page] :
         std::vector<std::pair<int, const char*>>{{0, "1 / 3"}, {14, "1 / 3"}, {15, "2 / 3"}, {34, "3 / 3"}}) {
        LevelScreen screen(unlockstatus);
        EXPECT_EQ(screen.TextOf("Canvas/Pages/Page"), page) << "unlockstatus " << unlockstatus;
        EXPECT_TRUE(screen.Shown(Button(unlockstatus + 1)));
        // From page 1 this goes round to the last page, so the level must leave the screen in all
        // four cases.
        screen.Tap("Canvas/Pages/Previous");
        EXPECT_FALSE(screen.Shown(Button(unlockstatus + 1)));
    }
}

// Without a mouse: Tab steps through the buttons on the screen and Return on the page button turns the page.
TEST(LevelSelection, TheKeyboardReachesEveryLevel) {
    LevelScreen screen(100);
    engine::MenuNavigation& navigation = engine::MenuNavigation::Of(*screen.app);
    std::set<std::string> highlighted;
    // Three turns take in three pages. The limit of 200 steps ends the loop if Tab does not get to
    // the Next button.
    for (int steps = 0, turns = 0; steps < 200 && turns < 3; ++steps) {
        screen.PressKey("Tab");
        ASSERT_TRUE(navigation.selected());
        const std::string name = navigation.selected()->name;
        // A highlight outside the screen does not count as reached, since the player could not see
        // it.
        if (OnScreen(RectOf(*navigation.selected()))) highlighted.insert(name);
        if (name == "Next") {
            screen.PressKey("Return");
            ++turns;
        }
    }
    for (int level = 1; level <= screen.levelCount; ++level)
        EXPECT_TRUE(highlighted.contains("Level" + std::to_string(level))) << "level " << level;
}

// A pad's d-pad goes from the grid to the page button, A turns the pages, and left goes back into them.
TEST(LevelSelection, APadTurnsThePages) {
    LevelScreen screen(100);
    engine::MenuNavigation& navigation = engine::MenuNavigation::Of(*screen.app);
    for (const char* key : {"Pad Down", "Pad Down", "Pad Right", "Pad Right", "Pad Right", "Pad Right", "Pad Right"})
        screen.PressKey(key);
    ASSERT_TRUE(navigation.selected());
    ASSERT_EQ(navigation.selected()->name, "Next");
    // The screen opened on page 3, so the first press goes round to page 1 and the third comes
    // back to page 3.
    for (const char* page : {"1 / 3", "2 / 3", "3 / 3"}) {
        screen.PressKey("Pad A");
        EXPECT_EQ(screen.TextOf("Canvas/Pages/Page"), page);
        ASSERT_TRUE(navigation.selected());
        EXPECT_EQ(navigation.selected()->name, "Next") << "the highlight stays for the next turn";
    }
    // Page 3 is showing again, so going left from Next lands on its last level.
    screen.PressKey("Pad Left");
    ASSERT_TRUE(navigation.selected());
    EXPECT_EQ(navigation.selected()->name, "Level35");
}

TEST(LevelSelection, OpensLevelsUpToTheOneAfterTheHighestCompleted) {
    // 40 lies beyond the last level and must simply open them all; -1 makes the bound 0, so not
    // even level 1 is open.
    for (const int unlockstatus : {0, 1, 2, 3, 40, -1}) {
        LevelScreen screen(unlockstatus);
        for (int level = 1; level <= screen.levelCount; ++level)
            EXPECT_EQ(screen.Playable(level), level <= unlockstatus + 1)
                << "level " << level << " with unlockstatus " << unlockstatus;
    }
}

TEST(LevelSelection, ShowsEachLevelsBestStarsAndTheCoins) {
    LevelScreen screen(2);
    PlayerPrefs::SetInt("Star1", 3);
    PlayerPrefs::SetInt("Star2", 1);
    PlayerPrefs::SetInt("Coins", 1234);
    // The constructor already loaded the screen, so it is loaded again to show the stars and coins
    // saved since.
    screen.app->scenes().LoadNow("Level_Selection");
    screen.Frames(1);
    auto starsShown = [&](int level) {
        int shown = 0;
        // Each shown star adds 1. Level 3 has no saved Star3 key and must show none.
        for (int star = 1; star <= 3; ++star)
            shown += screen.Shown(Button(level) + "/Stars/Star" + std::to_string(star));
        return shown;
    };
    EXPECT_EQ(starsShown(1), 3);
    EXPECT_EQ(starsShown(2), 1);
    EXPECT_EQ(starsShown(3), 0);
    EXPECT_EQ(screen.TextOf("Canvas/Coins/Amount"), "1234");
}

TEST(LevelSelection, ChoosingALevelStartsItTwoSecondsLater) {
    LevelScreen screen(3);
    screen.Tap(Button(2));
    // The choice is stored in all three places at the tap, before the wait for the scene change
    // begins.
    EXPECT_EQ(PlayerPrefs::GetInt("Selected_Level"), 2);
    EXPECT_EQ(Level_Selection::levelindex, 2);
    EXPECT_EQ(game::MainMenu::CurrentLevel, 2);
    screen.Seconds(1.9);
    EXPECT_EQ(screen.sceneName(), "Level_Selection");
    screen.Seconds(0.2);
    ASSERT_EQ(screen.sceneName(), "GamePlayScene");
    // Level 2 is at index 1 of the GameManager's levels.
    EXPECT_TRUE(game::GameManager::instance.get()->levels[1]->activeSelf());
}

TEST(LevelSelection, ALockedLevelCannotBeChosen) {
    LevelScreen screen(0);
    screen.Tap(Button(2));
    // Waits past the two seconds after which a chosen level would have started, so a late scene
    // change is caught too.
    screen.Seconds(2.1);
    EXPECT_EQ(screen.sceneName(), "Level_Selection");
    EXPECT_FALSE(PlayerPrefs::HasKey("Selected_Level"));
}

TEST(LevelSelection, BackReturnsToTheGarage) {
    for (const bool byKey : {false, true}) {
        // A new screen for each way back, because the first pass ends in the garage scene.
        LevelScreen screen;
        if (byKey) {
            screen.PressKey("Escape");
        } else {
            screen.Tap("Canvas/Back");
        }
        screen.Frames(1);
        EXPECT_EQ(screen.sceneName(), "bikeselection") << (byKey ? "back key" : "back button");
    }
}

}  // namespace
