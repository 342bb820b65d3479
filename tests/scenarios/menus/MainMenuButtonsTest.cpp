// The menu's buttons by name, and the back key through every panel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "MenuScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "menus/MainMenu.h"

namespace {

using engine::PlayerPrefs;
using game::MainMenu;
using menus_test::MenuScene;
using menus_test::Screen;

// Starts each test from an open main panel on a fresh store. A case that needs keys stored before
// the menu starts builds its own MenuScene instead, as the lock test below does.
class Menu : public ::testing::Test {
protected:
    // The empty scene name keeps the menu from loading twice: OpenMainPanel first stores its key
    // and then loads the scene itself.
    Menu() : menu("") { menu.OpenMainPanel(); }
    // Looked up on each call rather than kept, because a scene load may put another controller in
    // Instance.
    MainMenu& controller() { return *MainMenu::Instance.get(); }
    MenuScene menu;
};

// One row of the button table. `before` runs with the main panel already open and prepares the
// state the button needs; `check` runs 0.1 s after the press and gets the current controller.
struct Action {
    const char* name;
    std::function<void()> before;
    std::function<void(MainMenu&)> check;
};

// Calls buttonsargs with each name directly, so a row tests what the name does and not whether a
// button on screen sends it. Names are case-sensitive strings, and their spelling here ("play",
// "Quit", "GarrageBack") has to match the controller's.
TEST(MenuButtons, EachNameDoesItsAction) {
    const std::vector<Action> table{
        {"play", [] {},
         [](MainMenu&) {
             EXPECT_TRUE(MenuScene::Shown(Screen("GaragePanel")));
             EXPECT_FALSE(MenuScene::Shown(Screen("MainPanelRoot/MainPanel")));
             EXPECT_TRUE(MenuScene::Shown("GarageScenery"));
             EXPECT_FALSE(MenuScene::Shown("MenuScenery"));
             EXPECT_TRUE(MenuScene::Shown("GarageCamera"));
         }},
        {"Quit", [] {}, [](MainMenu&) { EXPECT_TRUE(MenuScene::Shown(Screen("QuitPanel"))); }},
        {"No", [] { MainMenu::Instance.get()->buttonsargs("Quit"); },
         [](MainMenu&) { EXPECT_FALSE(MenuScene::Shown(Screen("QuitPanel"))); }},
        {"SoundOnOff", [] {},
         [](MainMenu&) {
             // The flag is true while sound is on, so one press from the fresh state gives false,
             // and the listener is paused along with it.
             EXPECT_FALSE(MainMenu::soundonoff);
             EXPECT_TRUE(engine::AudioListener::pause);
         }},
        {"musicOnOff", [] {},
         [](MainMenu& m) {
             EXPECT_FALSE(MainMenu::musiconoff);
             EXPECT_FALSE(m.mainmenumusic->isPlaying());
         }},
        {"control1", [] {}, [](MainMenu&) { EXPECT_EQ(PlayerPrefs::GetInt("control"), 1); }},
        {"control", [] { PlayerPrefs::SetInt("control", 1); },
         [](MainMenu&) { EXPECT_EQ(PlayerPrefs::GetInt("control"), 0); }},
        {"Setting", [] { PlayerPrefs::SetInt("control", 1); },
         [](MainMenu&) {
             EXPECT_TRUE(MenuScene::Shown(Screen("SettingPanel")));
             // The row stores control = 1 after the menu has loaded, so the tick is right only if
             // opening the panel reads the stored value. Value 1 goes with the tilt tick, 0 with
             // the buttons tick.
             EXPECT_TRUE(MenuScene::Shown(Screen("SettingPanel/Card/TiltTick")));
             EXPECT_FALSE(MenuScene::Shown(Screen("SettingPanel/Card/ButtonsTick")));
         }},
        {"SettingBack", [] { MainMenu::Instance.get()->buttonsargs("Setting"); },
         [](MainMenu&) { EXPECT_FALSE(MenuScene::Shown(Screen("SettingPanel"))); }},
        {"GarrageBack", [] { MainMenu::Instance.get()->buttonsargs("play"); },
         [](MainMenu&) {
             EXPECT_FALSE(MenuScene::Shown(Screen("GaragePanel")));
             EXPECT_TRUE(MenuScene::Shown(Screen("MainPanelRoot/MainPanel")));
             EXPECT_TRUE(MenuScene::Shown("MenuScenery"));
             EXPECT_FALSE(MenuScene::Shown("GarageScenery"));
         }},
        {"Next", [] { MainMenu::Instance.get()->buttonsargs("play"); },
         [](MainMenu&) {
             // A fresh store starts at bike 0, so one step forward gives 1. Stand, price and the
             // Buy or Ride choice must follow the index together.
             EXPECT_EQ(MainMenu::bikeindex, 1);
             EXPECT_TRUE(MenuScene::Shown("MenuBikes/Stand1/Model"));
             EXPECT_FALSE(MenuScene::Shown("MenuBikes/Stand0"));
             EXPECT_EQ(MenuScene::TextOf(Screen("GaragePanel/PriceTag/Price")), "45000");
             // Bike 1 is not owned in a fresh store, so the panel offers Buy in place of Ride.
             EXPECT_TRUE(MenuScene::Shown(Screen("GaragePanel/Buy")));
             EXPECT_FALSE(MenuScene::Shown(Screen("GaragePanel/Ride")));
         }},
        {"Prev", [] { MainMenu::Instance.get()->buttonsargs("play"); },
         [](MainMenu&) { EXPECT_EQ(MainMenu::bikeindex, 3) << "back from the first bike wraps to the last"; }},
        {"buy",
         [] {
             // Exactly the price of bike 2, so the purchase must go through and leave 90000 -
             // 90000 = 0. The test after this one covers 89999.
             PlayerPrefs::SetInt("Coins", 90000);
             // Sets the index directly instead of browsing there, because "buy" acts on whichever
             // bike bikeindex names.
             MainMenu::bikeindex = 2;
         },
         [](MainMenu&) {
             EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
             EXPECT_EQ(PlayerPrefs::GetInt("Bike2"), 1);
             EXPECT_EQ(PlayerPrefs::GetInt("BikeModels"), 0) << "only Ride changes the bike ridden";
             EXPECT_EQ(MenuScene::TextOf("MenuCanvas/TopBar/Coins/Amount"), "0");
         }},
        {"select",
         [] {
             PlayerPrefs::SetInt("Bike2", 1);  // Ride shows on owned bikes only
             MainMenu::bikeindex = 2;
         },
         [](MainMenu&) {
             // Riding stores the choice in two places: the static for this run and the BikeModels
             // key for later starts.
             EXPECT_EQ(MainMenu::CurrentBike, 2);
             EXPECT_EQ(PlayerPrefs::GetInt("BikeModels"), 2);
             EXPECT_FALSE(MenuScene::Shown(Screen("GaragePanel")));
         }},
        {"link", [] {}, [](MainMenu&) { EXPECT_TRUE(MenuScene::Shown(Screen("MainPanelRoot/MainPanel"))); }},
    };
    for (const Action& action : table) {
        SCOPED_TRACE(action.name);
        // A new game and data folder for each row, so coins, owned bikes and settings written by
        // one row can't reach the next.
        MenuScene fresh("");
        fresh.OpenMainPanel();
        // Runs after the panel opens, since a row may press other buttons first: "GarrageBack"
        // needs "play" before it to have a garage to leave.
        action.before();
        MainMenu::Instance.get()->buttonsargs(action.name);
        fresh.Seconds(0.1);
        action.check(*MainMenu::Instance.get());
    }
}

// The lower side of the price limit: 89999 against 90000. Neither the balance nor the ownership
// key may move, so a refused purchase can't be half done.
TEST_F(Menu, BuyingWithOneCoinTooFewChangesNothing) {
    PlayerPrefs::SetInt("Coins", 89999);
    MainMenu::bikeindex = 2;
    controller().buttonsargs("buy");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 89999);
    EXPECT_EQ(PlayerPrefs::GetInt("Bike2"), 0);
}

// Each back press closes the topmost thing, in this order of precedence.
TEST_F(Menu, TheBackKeyStepsBackThroughThePanels) {
    // Opens both panels through the controller, so that Quit lies over Setting when the first back
    // press comes.
    controller().buttonsargs("Setting");
    controller().buttonsargs("Quit");
    menu.PressBack();
    EXPECT_FALSE(MenuScene::Shown(Screen("QuitPanel")));
    // One press closes one panel; Setting has to survive the press that closed Quit.
    EXPECT_TRUE(MenuScene::Shown(Screen("SettingPanel")));
    menu.PressBack();
    EXPECT_FALSE(MenuScene::Shown(Screen("SettingPanel")));

    menu.Tap(Screen("MainPanelRoot/MainPanel/FreeCoins"));
    menu.PressBack();
    EXPECT_FALSE(MenuScene::Shown(Screen("FreePanel")));
    // Closing the free-coins panel uses up the press, so the same press must not go on to open the
    // quit question.
    EXPECT_FALSE(MenuScene::Shown(Screen("QuitPanel")));
    menu.PressBack();
    EXPECT_TRUE(MenuScene::Shown(Screen("QuitPanel"))) << "on the bare main panel, back asks to quit";
    // Closes the quit panel again, so that the next tap starts from the bare main panel.
    menu.PressBack();

    menu.Tap(Screen("MainPanelRoot/MainPanel/Garage"));
    menu.PressBack();
    EXPECT_TRUE(MenuScene::Shown(Screen("MainPanelRoot/MainPanel")));
    EXPECT_FALSE(MenuScene::Shown(Screen("GaragePanel")));
    // Leaving the garage must bring back the 3D scenery as well as the panel.
    EXPECT_TRUE(MenuScene::Shown("MenuScenery"));

    menu.Tap(Screen("MainPanelRoot/MainPanel/Garage"));
    menu.Tap(Screen("GaragePanel/Ride"));
    EXPECT_TRUE(MenuScene::Shown(Screen("ModeSelection")));
    menu.Tap(Screen("ModeSelection/Career"));
    EXPECT_TRUE(MenuScene::Shown(Screen("LevelSelection")));
    // From here back retraces the way in: level selection, mode selection, garage. The garage
    // scenery is still up at the end because the player hasn't left the garage.
    menu.PressBack();
    EXPECT_FALSE(MenuScene::Shown(Screen("LevelSelection")));
    EXPECT_TRUE(MenuScene::Shown(Screen("ModeSelection")));
    menu.PressBack();
    EXPECT_FALSE(MenuScene::Shown(Screen("ModeSelection")));
    EXPECT_TRUE(MenuScene::Shown(Screen("GaragePanel")));
    EXPECT_TRUE(MenuScene::Shown("GarageScenery"));
}

// Screens over the main panel close on the back key as their own buttons close them; none asks to quit.
TEST_F(Menu, BackClosesTheCalendarAndTheControlsScreen) {
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case& c : {Case{"Calendar", "WeeklyRewardPanel"}, Case{"Controls", "ControlsPanel"}}) {
        SCOPED_TRACE(c.screen);
        const std::string screen = Screen(c.screen);
        menu.Tap(Screen(std::string("MainPanelRoot/MainPanel/") + c.button));
        ASSERT_TRUE(MenuScene::Shown(screen));
        menu.PressBack();
        // Gives a close that takes several frames time to finish before the panel is checked.
        menu.Seconds(0.3);
        EXPECT_FALSE(MenuScene::Shown(screen));
        EXPECT_FALSE(MenuScene::Shown(Screen("QuitPanel")));
        EXPECT_TRUE(MenuScene::Shown(Screen("MainPanelRoot/MainPanel")));
    }
}

TEST_F(Menu, BackOnTheFreeCoinsPanelClosesItsNoticeFirst) {
    // Tapped once, outside the loop: the second pass relies on the first having left FreePanel
    // open.
    menu.Tap(Screen("MainPanelRoot/MainPanel/FreeCoins"));
    for (const char* notice : {"ClaimReward", "NoReward"}) {
        SCOPED_TRACE(notice);
        // Exactly one notice is switched on per pass, set on the objects directly so that no
        // reward has to be claimed.
        controller().ClaimTwitterReward->SetActive(std::string(notice) == "ClaimReward");
        controller().noTwitterReward->SetActive(std::string(notice) == "NoReward");
        menu.PressBack();
        EXPECT_FALSE(MenuScene::Shown(Screen(notice)));
        EXPECT_TRUE(MenuScene::Shown(Screen("FreePanel")));
    }
}

// Either key alone can open slots, and slot 0 is open with both at zero. In the rows, unlockstatus
// 2 opens slots 0 to 2, while Levels 2 opens slots 0 and 1.
TEST(MenuLocks, ASlotOpensBySkippedOrByCompletedLevels) {
    struct Case {
        int levels, unlockstatus;
        std::vector<bool> open;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0, {true, false, false}}, {0, 2, {true, true, true}}, {2, 0, {true, true, false}}}) {
        SCOPED_TRACE(::testing::Message() << "Levels " << c.levels << ", unlockstatus " << c.unlockstatus);
        // Starts without a scene so that both keys are stored before the menu loads and sets its
        // locks.
        MenuScene fresh("");
        PlayerPrefs::SetInt("Levels", c.levels);
        PlayerPrefs::SetInt("unlockstatus", c.unlockstatus);
        fresh.Load("MainMenu");
        fresh.Seconds(2.3);
        // An active lock object means a closed slot, hence the negation. The loop runs over the
        // expected values, so lock buttons past the third go unchecked.
        for (size_t slot = 0; slot < c.open.size(); ++slot)
            EXPECT_EQ(!MainMenu::Instance.get()->lockButtons[slot]->activeSelf(), c.open[slot]) << "slot " << slot;
    }
}

}  // namespace
