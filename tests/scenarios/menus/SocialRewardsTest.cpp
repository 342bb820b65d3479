// Coins for the social pages, the share button and the links the menu opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScene.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Links.h"
#include "menus/MainMenu.h"
#include "menus/links/FeedbackMail.h"

namespace {

using engine::PlayerPrefs;
using game::MainMenu;
using menus_test::MenuScene;
using menus_test::Screen;

class FreeCoins : public ::testing::Test {
protected:
    FreeCoins() : menu("") {
        menu.OpenMainPanel();
        menu.Tap(Screen("MainPanelRoot/MainPanel/FreeCoins"));
    }
    MainMenu& controller() { return *MainMenu::Instance.get(); }
    MenuScene menu;
};

TEST_F(FreeCoins, SubscribingPaysOnceAndShowsTheClaim) {
    controller().subsribe();
    controller().subsribe();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("YouTubeClicked"), 1);
    EXPECT_EQ(MenuScene::TextOf(Screen("FreePanel/Card/YouTube/Claimed")), "CLAIMED");
    EXPECT_EQ(MenuScene::TextOf("MenuCanvas/TopBar/Coins/Amount"), "1000");
    menu.Seconds(0.45);
    EXPECT_TRUE(MenuScene::Shown(Screen("ClaimReward")));
}

struct Away {
    const char* service;
    double seconds;
    bool paid;
};

// Leaving for the page and coming back: five seconds away earn the reward, less earns a notice.
TEST(SocialPages, TimeAwayDecidesThePayout) {
    for (const Away& away : std::vector<Away>{
             {"Twitter", 4.9, false}, {"Twitter", 5.0, true}, {"Facebook", 4.9, false}, {"Facebook", 5.0, true}}) {
        SCOPED_TRACE(::testing::Message() << away.service << " " << away.seconds << " s");
        MenuScene menu("");
        menu.OpenMainPanel();
        menu.Tap(Screen("MainPanelRoot/MainPanel/FreeCoins"));
        const bool twitter = std::string(away.service) == "Twitter";
        menu.Tap(Screen(twitter ? "FreePanel/Card/Twitter/Go" : "FreePanel/Card/Facebook/Go"));
        EXPECT_EQ(engine::LinksOpened(), std::vector<std::string>{twitter ? "https://twitter.com/stuntbike"
                                                                          : "https://www.facebook.com/stuntbike"});
        menu.app->SetFocus(false);
        menu.Seconds(away.seconds);
        menu.app->SetFocus(true);
        menu.Seconds(0.6);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), away.paid ? 1000 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt(twitter ? "TwitterClicked" : "FacebookClicked"), away.paid ? 1 : 0);
        EXPECT_EQ(MenuScene::Shown(Screen("ClaimReward")), away.paid);
        EXPECT_EQ(MenuScene::Shown(Screen("NoReward")), !away.paid);
        if (!away.paid) {
            EXPECT_EQ(MenuScene::Shown(Screen("NoReward/Card/Twitter")), twitter);
            EXPECT_EQ(MenuScene::Shown(Screen("NoReward/Card/Facebook")), !twitter);
        }
        // Coming back a second time pays nothing more.
        menu.app->SetFocus(false);
        menu.Seconds(6);
        menu.app->SetFocus(true);
        menu.Seconds(0.6);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), away.paid ? 1000 : 0);
    }
}

TEST(SocialPages, TheFirstFocusReportAtLaunchChangesNothing) {
    MenuScene menu;
    menu.app->SetFocus(true);
    menu.Seconds(1);
    EXPECT_TRUE(MainMenu::Instance.get()->isFirstTime);
}

TEST_F(FreeCoins, SharingPaysAtEveryPressAndSharesTheStorePage) {
    menu.Tap(Screen("FreePanel/Card/Close"));
    menu.Tap(Screen("MainPanelRoot/MainPanel/Share"));
    menu.Tap(Screen("MainPanelRoot/MainPanel/Share"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2000);
    EXPECT_EQ(MenuScene::TextOf("MenuCanvas/TopBar/Coins/Amount"), "2000");
    const std::string store = "https://play.google.com/store/apps/details?id=com.stuntbike.game";
    EXPECT_EQ(engine::SharesMade(), (std::vector<std::string>{store, store}));
}

struct LinkButton {
    const char* button;
    const char* opened;
};

TEST_F(FreeCoins, EveryLinkButtonOpensItsAddressFromTheSettings) {
    menu.Tap(Screen("FreePanel/Card/Close"));
    for (const LinkButton& link : std::vector<LinkButton>{
             {"MainPanelRoot/MainPanel/Feedback",
              "mailto:feedback@stuntbike.example?subject=feedback&body=please%20type%20your%20message%20here"},
             {"MainPanelRoot/MainPanel/RateUs", "https://play.google.com/store/apps/details?id=com.stuntbike.game"},
             {"MainPanelRoot/MainPanel/MoreGames", "https://play.google.com/store/apps/dev?id=stuntbike.studio"}}) {
        menu.Tap(Screen(link.button));
        ASSERT_FALSE(engine::LinksOpened().empty()) << link.button;
        EXPECT_EQ(engine::LinksOpened().back(), link.opened) << link.button;
    }
    menu.Tap(Screen("MainPanelRoot/MainPanel/Settings"));
    menu.Tap(Screen("SettingPanel/Card/Privacy"));
    EXPECT_EQ(engine::LinksOpened().back(), "https://stuntbike.example/privacy");
}

struct Escape {
    const char* text;
    const char* escaped;
};

TEST(MailLink, TextIsFormEncodedWithSpacesAsPercent20) {
    for (const Escape& e : std::vector<Escape>{{"please type", "please%20type"},
                                               {"1+1", "1%2B1"},
                                               {"fish & chips", "fish%20%26%20chips"},
                                               {"crème", "cr%C3%A8me"},
                                               {"a-b_c.d*", "a-b_c.d*"}})
        EXPECT_EQ(game::MyEscapeURL(e.text), e.escaped) << e.text;
}

TEST(MailLink, TheFeedbackMailHasItsSubjectAndBody) {
    EXPECT_EQ(game::FeedbackMailLink("feedback@stuntbike.example"),
              "mailto:feedback@stuntbike.example?subject=feedback&body=please%20type%20your%20message%20here");
}

}  // namespace
