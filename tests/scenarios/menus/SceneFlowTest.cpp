// Every way from the menu into a level and back.
#include <gtest/gtest.h>

#include <vector>

#include "MenuScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"
#include "menus/startup/dontDestroy.h"

namespace {

using engine::PlayerPrefs;
using game::Level_Selection;
using game::MainMenu;
using menus_test::MenuScene;
using menus_test::Screen;

struct QuickPlay {
    int unlockstatus;
    int next;  // the level Play picks, when Quick Play's scene holds it
    bool storesSelectedLevel;
};

// Play continues after the completed levels while one to four are done; a level past those Quick
// Play's scene holds starts level 1.
TEST(QuickPlay, ThePlayButtonStartsTheNextLevelThatTheSceneHolds) {
    for (const QuickPlay& c : std::vector<QuickPlay>{
             {0, 1, true}, {1, 2, false}, {3, 4, false}, {4, 5, false}, {5, 1, true}, {2, 3, false}}) {
        SCOPED_TRACE(::testing::Message() << "unlockstatus " << c.unlockstatus);
        MenuScene menu("");
        PlayerPrefs::SetInt("unlockstatus", c.unlockstatus);
        menu.OpenMainPanel();
        menu.Tap(Screen("MainPanelRoot/MainPanel/Play"));
        menu.Seconds(0.4);
        EXPECT_EQ(MenuScene::ActiveScene(), "bake02");
        ASSERT_TRUE(game::GameManager::instance.get());
        const int level = c.next <= game::GameManager::instance.get()->LevelCount() ? c.next : 1;
        EXPECT_EQ(Level_Selection::levelindex, level);
        EXPECT_EQ(MainMenu::CurrentLevel, level);
        EXPECT_EQ(PlayerPrefs::HasKey("Selected_Level"), c.storesSelectedLevel);
        EXPECT_TRUE(game::GameManager::instance.get()->levels[static_cast<size_t>(level - 1)]->activeSelf());
    }
}

TEST(LevelStart, TheLevelListStartsTheChosenLevelUnderBothNames) {
    MenuScene menu("");
    PlayerPrefs::SetInt("unlockstatus", 2);
    menu.OpenMainPanel();
    menu.Tap(Screen("MainPanelRoot/MainPanel/Garage"));
    menu.Tap(Screen("GaragePanel/Ride"));
    menu.Tap(Screen("ModeSelection/Career"));
    menu.Tap(Screen("LevelSelection/Level3"));
    EXPECT_TRUE(MenuScene::Shown(Screen("Loading")));
    menu.Seconds(2.5);  // the loading panel shows for two seconds
    EXPECT_EQ(MenuScene::ActiveScene(), "GamePlayScene");
    EXPECT_EQ(Level_Selection::levelindex, 3);
    EXPECT_EQ(MainMenu::CurrentLevel, 3);
}

// The level list of the menu holds the first levels only; the rest are reached through the garage
// scene and its full level selection.
TEST(LevelStart, TheMenuLeadsThroughTheGarageToEveryLevel) {
    MenuScene menu("");
    menu.OpenMainPanel();
    menu.Tap(Screen("MainPanelRoot/MainPanel/Garage"));
    menu.Tap(Screen("GaragePanel/Ride"));
    menu.Tap(Screen("ModeSelection/Career"));
    menu.Tap(Screen("LevelSelection/AllLevels"));
    menu.Seconds(0.1);
    ASSERT_EQ(MenuScene::ActiveScene(), "bikeselection");
    menu.Tap("Canvas/GaragePanel/Continue");
    menu.Seconds(2.1);
    EXPECT_EQ(MenuScene::ActiveScene(), "Level_Selection");
}

TEST(MenuMusic, OneCopyPlaysOnFromMenuToLevelAndBackAndKeepsQuietInTheLevel) {
    MenuScene menu("");
    PlayerPrefs::SetInt("PrivacyAccepted", 1);
    menu.OpenMainPanel();
    menu.Tap(Screen("MainPanelRoot/MainPanel/Play"));
    menu.Seconds(0.5);
    ASSERT_EQ(MenuScene::ActiveScene(), "bake02");
    ASSERT_EQ(engine::FindObjectsOfType<game::dontDestroy>().size(), 1u);
    const auto* music =
        engine::FindObjectOfType<game::dontDestroy>()->gameObject()->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(music->mute) << "a level run has its own music";

    game::GameManager::instance.get()->Buttonsargs("Home");
    menu.Seconds(2.5);  // home to the splash, which goes on to the menu
    ASSERT_EQ(MenuScene::ActiveScene(), "MainMenu");
    menu.Seconds(4.2);
    EXPECT_EQ(engine::FindObjectsOfType<game::dontDestroy>().size(), 1u);
    EXPECT_EQ(engine::FindObjectOfType<game::dontDestroy>()->gameObject()->GetComponent<engine::AudioSource>(), music);
    EXPECT_FALSE(music->mute);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(MainMenu::Instance.get()->mainmenumusic.get(), music) << "the menu's switches reach the music that plays";
}

}  // namespace
