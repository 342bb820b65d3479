// The menu's start and the steps it takes in the seconds after.
#include <gtest/gtest.h>

#include <vector>

#include "MenuScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Button.h"
#include "level/GameManager.h"

namespace {

using engine::PlayerPrefs;
using menus_test::MenuScene;
using menus_test::Screen;

// Steps through the start-up in small waits and checks both sides of each moment, so a step that
// comes too early fails as well as one that comes too late.
TEST(MenuStart, AFreshInstallSeedsItsKeysOnTheTimeline) {
    MenuScene menu;
    EXPECT_EQ(PlayerPrefs::GetInt("Bike0"), 1);
    // The key already reads 1 after the first frames, although the calendar it stands for opens
    // only around the four-second mark below.
    EXPECT_EQ(PlayerPrefs::GetInt("weeklyReward"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("setSoundVolume"));
    EXPECT_FALSE(PlayerPrefs::HasKey("qualityLevel"));
    EXPECT_TRUE(MenuScene::Shown("MenuBikes/Stand0/Model"));

    menu.Seconds(2.55);
    EXPECT_TRUE(PlayerPrefs::HasKey("setSoundVolume"));
    EXPECT_TRUE(PlayerPrefs::HasKey("setMusicVolume"));
    // Volume keys come before the quality key; the 0.1 s wait that follows is the window in which
    // quality must be stored.
    EXPECT_FALSE(PlayerPrefs::HasKey("qualityLevel"));
    menu.Seconds(0.1);
    EXPECT_EQ(PlayerPrefs::GetInt("qualityLevel"), 2);
    // The stored number is not the engine's level: stored 2 gives engine level 5 here, and stored
    // 0 gives 2 in the next test.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);

    menu.Seconds(1.2);  // 3.85 s
    EXPECT_FALSE(MenuScene::Shown(Screen("MainPanelRoot/MainPanel")));
    EXPECT_FALSE(MenuScene::Shown(Screen("WeeklyRewardPanel")));
    // 3.85 + 0.2 = 4.05 s, so the main panel and the calendar must both appear within this step.
    menu.Seconds(0.2);
    EXPECT_TRUE(MenuScene::Shown(Screen("MainPanelRoot/MainPanel")));
    EXPECT_TRUE(MenuScene::Shown(Screen("WeeklyRewardPanel")));
}

TEST(MenuStart, StoredChoicesWinOverTheDefaults) {
    // No scene yet: the choices below have to be in the store when the menu starts.
    MenuScene menu("");
    PlayerPrefs::SetInt("weeklyReward", 1);
    // Zero is the telling value for volume and quality, because it must count as a stored choice
    // and not as a missing one.
    PlayerPrefs::SetFloat("setSoundVolume", 0.0f);
    PlayerPrefs::SetInt("qualityLevel", 0);
    PlayerPrefs::SetInt("BikeModels", 2);
    PlayerPrefs::SetInt("YouTubeClicked", 1);
    PlayerPrefs::SetInt("Coins", 1234);
    menu.Load("MainMenu");
    EXPECT_TRUE(MenuScene::Shown("MenuBikes/Stand2/Model"));
    EXPECT_FALSE(MenuScene::Shown("MenuBikes/Stand0/Model"));
    // Past the four-second mark, so the start-up steps that could overwrite the choices have had
    // their turn.
    menu.Seconds(4.1);
    EXPECT_EQ(engine::AudioListener::volume.get(), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("qualityLevel"), 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(MenuScene::Shown(Screen("WeeklyRewardPanel")));
    EXPECT_EQ(MenuScene::TextOf("MenuCanvas/TopBar/Coins/Amount"), "1234");
    menu.Tap(Screen("MainPanelRoot/MainPanel/FreeCoins"));
    EXPECT_FALSE(MenuScene::Object(Screen("FreePanel/Card/YouTube/Go"))->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(MenuScene::TextOf(Screen("FreePanel/Card/YouTube/Claimed")), "CLAIMED");
    // Twitter was not claimed, so its button shows that only the YouTube entry was switched off.
    EXPECT_TRUE(MenuScene::Object(Screen("FreePanel/Card/Twitter/Go"))->GetComponent<engine::Button>()->interactable);
}

// "upgrade" on a gameplay panel goes home; the menu then opens the garage at once.
TEST(MenuStart, TheUpgradeRequestOfALevelOpensTheGarage) {
    MenuScene menu("GamePlayScene");
    game::GameManager::instance.get()->Buttonsargs("upgrade");
    menu.Seconds(0.2);
    EXPECT_EQ(MenuScene::ActiveScene(), "Splash");
    // Loads the menu directly instead of waiting for the splash to go on. The request is a static
    // flag, so it outlives the scene change.
    menu.Load("MainMenu");
    EXPECT_TRUE(MenuScene::Shown(Screen("GaragePanel")));
    EXPECT_TRUE(MenuScene::Shown("GarageScenery"));
    // Runs past the moment at which an ordinary start shows the main panel, to prove that the
    // timeline leaves the garage alone.
    menu.Seconds(4.5);
    EXPECT_FALSE(MenuScene::Shown(Screen("MainPanelRoot/MainPanel"))) << "the main panel stays away";
    EXPECT_TRUE(MenuScene::Shown("GarageScenery"));
    // The request is used up by now, so a later menu start is an ordinary one.
    EXPECT_FALSE(game::GameManager::upgrade);
}

TEST(MenuStart, TheMainPanelsButtonsAndTheCalendarGrowInAsTheyAppear) {
    MenuScene menu;
    const auto scaleOf = [](const std::string& path) { return MenuScene::Object(path)->transform()->localScale().x; };
    const std::vector<std::string> growing = {Screen("MainPanelRoot/MainPanel/Play"),
                                              Screen("MainPanelRoot/MainPanel/FreeCoins"), Screen("WeeklyRewardPanel")};
    // Samples just after the panels appear at about 4 s, while the growth is still under way; a
    // second later the scale must have settled at 1.
    menu.Seconds(4.05);
    for (const std::string& path : growing) EXPECT_LT(scaleOf(path), 0.9f) << path;
    menu.Seconds(1.0);
    for (const std::string& path : growing) EXPECT_FLOAT_EQ(scaleOf(path), 1.0f) << path;
}

}  // namespace
