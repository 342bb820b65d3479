// The daily-reward calendar as the menu shows it: by itself on the first start, from its button after.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "engine/core/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;
using menus_test::MenuScene;
using menus_test::Screen;

// Built during static initialization. Screen reads only the compile-time constant kScreens, so the
// order in which source files are initialized doesn't matter.
const std::string kCalendar = Screen("WeeklyRewardPanel");

TEST(MenuCalendar, TheFirstStartOpensItAndAClaimPaysDayOneIntoTheCoinLabel) {
    // Fixes the device clock and its offset, so the stored claim time can be compared as text.
    MenuScene menu("MainMenu", {{"device", {{"localTime", "2024-03-10T10:00:00+01:00"}}}});
    menu.Seconds(4.2);
    ASSERT_TRUE(MenuScene::Shown(kCalendar));
    EXPECT_EQ(MenuScene::TextOf("MenuCanvas/TopBar/Coins/Amount"), "0");

    menu.Tap(kCalendar + "/Calendar/Cards/Day1/Claim");
    EXPECT_EQ(PlayerPrefs::GetInt("LastReward"), 1);
    const std::string claimTime = PlayerPrefs::GetString("LastRewardTime");
    // The clock has moved on a few seconds since the start, so the last digit of the seconds is
    // left open.
    EXPECT_TRUE(claimTime.starts_with("2024-03-10T10:00:0")) << claimTime;
    EXPECT_TRUE(claimTime.ends_with("+01:00")) << claimTime;
    // The length pins the format: seven fraction digits between the seconds and the offset, 33
    // characters in all.
    EXPECT_EQ(claimTime.size(), std::string("2024-03-10T10:00:00.0000000+01:00").size()) << claimTime;
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
    EXPECT_EQ(MenuScene::TextOf("MenuCanvas/TopBar/Coins/Amount"), "100");
    EXPECT_TRUE(MenuScene::Shown(kCalendar + "/Calendar/Claimed"));

    // The claimed notice is closed before the calendar, whose own Close is a separate button.
    menu.Tap(kCalendar + "/Calendar/Claimed/Close");
    menu.Tap(kCalendar + "/Close");
    menu.Seconds(0.3);
    EXPECT_FALSE(MenuScene::Shown(kCalendar));
    menu.Tap(Screen("MainPanelRoot/MainPanel/Calendar"));
    // Having claimed today doesn't keep the calendar from opening by its button.
    EXPECT_TRUE(MenuScene::Shown(kCalendar));
}

}  // namespace
