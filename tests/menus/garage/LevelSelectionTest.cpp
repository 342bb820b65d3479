/*
 * Drives the level selection scene as a player would and checks what it shows and stores. Progress
 * is written to the saved keys before the scene loads, because the screen is expected to reflect
 * them on opening. Buttons are found by their path in the scene and tapped, and the outcome is
 * read from the visible objects, the saved keys and the name of the current scene. The number of
 * levels comes from the gameplay scene, so adding a level there without a button here fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/MenuScene.h"

namespace {

using engine::PlayerPrefs;
using game::Level_Selection;
using testing_support::MenuScene;

// Levels are numbered from 1 in the paths, as in the saved keys.
std::string Button(int level) { return "Canvas/Levels/Level" + std::to_string(level); }

// The scene as a player opens it with this much progress saved.
struct LevelScreen : MenuScene {
    // The gameplay scene is loaded first just to count its levels. The selection scene is then
    // loaded again, after unlockstatus is saved, so that it opens with the requested progress.
    // levelindex is static and may still hold a choice from an earlier test, hence the reset
    // before the gameplay scene loads.
    explicit LevelScreen(int unlockstatus = 0) : MenuScene("Level_Selection") {
        Level_Selection::levelindex = 1;
        app->scenes().LoadNow("GamePlayScene");
        levelCount = engine::FindObjectOfType<game::GameManager>()->LevelCount();
        PlayerPrefs::SetInt("unlockstatus", unlockstatus);
        app->scenes().LoadNow("Level_Selection");
        Frames(1);
    }
    Level_Selection& selection() const { return *engine::FindObjectOfType<Level_Selection>(); }
    // Both signs must agree: the button accepts presses and its lock is hidden. A lock left over
    // an enabled button counts as not playable.
    bool Playable(int level) const {
        return Object(Button(level)).GetComponent<engine::Button>()->interactable && !Shown(Button(level) + "/Lock");
    }
    int levelCount = 0;
};

TEST(LevelSelection, ShowsAButtonForEveryLevelOfTheGameplayScene) {
    LevelScreen screen;
    ASSERT_GT(screen.levelCount, 0);
    EXPECT_EQ(screen.selection().levels.size(), static_cast<size_t>(screen.levelCount));
    EXPECT_EQ(screen.selection().locks.size(), static_cast<size_t>(screen.levelCount));
    for (int level = 1; level <= screen.levelCount; ++level)
        EXPECT_EQ(screen.TextOf(Button(level) + "/Number"), std::to_string(level));
    // One past the end must not be shown, so a spare button without a level behind it is caught
    // too.
    EXPECT_FALSE(screen.Shown(Button(screen.levelCount + 1)));
}

// A button below the screen's edge can never be pressed: every level has to fit on the one screen.
TEST(LevelSelection, EveryLevelsButtonIsOnTheScreen) {
    LevelScreen screen;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    for (int level = 1; level <= screen.levelCount; ++level) {
        const engine::Rect rect = screen.Object(Button(level)).GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= width && rect.max.y <= height)
            << "level " << level << " lies at " << rect.min.x << "," << rect.min.y << " to " << rect.max.x << ","
            << rect.max.y;
    }
}

// Levels open up to the one after the highest completed; beyond the last button nothing breaks.
TEST(LevelSelection, OpensLevelsUpToTheOneAfterTheHighestCompleted) {
    // An unlockstatus of 2 opens levels 1 to 3, and 0 opens level 1 alone. 40 stands for progress
    // beyond the last button, and -1 opens nothing, since no level is <= 0.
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
    // The constructor has already opened the scene, so it is loaded again to pick up the stars and
    // coins saved since.
    screen.app->scenes().LoadNow("Level_Selection");
    screen.Frames(1);
    auto starsShown = [&](int level) {
        int shown = 0;
        for (int star = 1; star <= 3; ++star)
            shown += screen.Shown(Button(level) + "/Stars/Star" + std::to_string(star));
        return shown;
    };
    EXPECT_EQ(starsShown(1), 3);
    EXPECT_EQ(starsShown(2), 1);
    // Level 3 has no saved star key; an absent key must read as no stars.
    EXPECT_EQ(starsShown(3), 0);
    EXPECT_EQ(screen.TextOf("Canvas/Coins/Amount"), "1234");
}

TEST(LevelSelection, ChoosingALevelStartsItTwoSecondsLater) {
    LevelScreen screen(3);
    screen.Tap(Button(2));
    EXPECT_EQ(PlayerPrefs::GetInt("Selected_Level"), 2);
    EXPECT_EQ(Level_Selection::levelindex, 2);
    EXPECT_EQ(game::MainMenu::CurrentLevel, 2);
    // The two waits bracket the delay: still here after 1.9 s, gone after 2.1 s.
    screen.Seconds(1.9);
    EXPECT_EQ(screen.sceneName(), "Level_Selection");
    screen.Seconds(0.2);
    ASSERT_EQ(screen.sceneName(), "GamePlayScene");
    // The array counts from 0, so level 2 is levels[1].
    EXPECT_TRUE(game::GameManager::instance.get()->levels[1]->activeSelf());
}

TEST(LevelSelection, ALockedLevelCannotBeChosen) {
    LevelScreen screen(0);
    screen.Tap(Button(2));
    // Waits past the two-second delay, because a wrongly accepted tap would not change the scene
    // at once.
    screen.Seconds(2.1);
    EXPECT_EQ(screen.sceneName(), "Level_Selection");
    EXPECT_FALSE(PlayerPrefs::HasKey("Selected_Level"));
}

TEST(LevelSelection, BackReturnsToTheGarage) {
    // A new screen is built for each way back, since the first one leaves the scene.
    for (const bool byKey : {false, true}) {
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
