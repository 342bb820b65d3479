// The panel buttons by name, and where each of them takes the run.
#include <gtest/gtest.h>

#include "GameplayScene.h"
#include "analytics/CustomAnalytics.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "level/Checkpoint.h"
#include "level/EventManager.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"

namespace {

using engine::PlayerPrefs;
using game::GameManager;
using game::Level_Selection;
using level_test::GameplayScene;

std::string activeScene() { return engine::SceneManager::GetActiveScene().name(); }

// A run in the middle of things: time on the clock, chances used, a checkpoint passed.
void wearDown() {
    // Every value differs from what the tests expect afterwards, such as 0 chances against 2 and 1
    // star against 3, so a check that passes shows the button reset it.
    GameManager::currentTimer = 42.0f;
    GameManager::ischance = 0;
    GameManager::jungleFreeRevive = 1;
    GameManager::star = 1;
    GameManager::isFail = 3;
    GameManager::skipcount = 2;
    GameManager::isRespawn = true;
    GameManager::lastPointPosition = engine::Vector3{55.0f, 1.0f, 0.0f};
    // The checkpoint number is held in two statics, this one and the one in Checkpoint, so both
    // are set here and both are checked after the button.
    GameManager::cp = 2;
    game::Checkpoint::lastCheckPoint = 2;
}

// Called straight after Buttonsargs with no frame run in between, so the reset has to happen
// inside the call and not in the scene load that follows. The values not common to every caller,
// star, isRespawn, isFail and skipcount, are left to the tests themselves.
void expectFreshAttempt() {
    EXPECT_FLOAT_EQ(GameManager::currentTimer, 0.0f);
    EXPECT_EQ(GameManager::ischance, 2);
    EXPECT_EQ(GameManager::jungleFreeRevive, 0);
    EXPECT_EQ(GameManager::lastPointPosition.get(), engine::Vector3::zero());
    EXPECT_EQ(GameManager::cp, 0) << "no checkpoint passed in the new attempt";
    EXPECT_EQ(game::Checkpoint::lastCheckPoint, 0);
}

TEST(Buttons, RetryStartsTheLevelAfreshAndMarksItRestarted) {
    GameplayScene scene(2);
    wearDown();
    scene.manager().Buttonsargs("Retry");
    expectFreshAttempt();
    EXPECT_EQ(GameManager::star, 3);
    EXPECT_FALSE(GameManager::isRespawn);
    // The key ends in the level number, 2 for the level this scene was loaded on.
    EXPECT_EQ(PlayerPrefs::GetInt("restart2"), 1);
    scene.Frames(2);
    EXPECT_EQ(Level_Selection::levelindex, 2);
    // The first event comes from the load in the scene's constructor, the second from the reload
    // that Retry caused. A single entry would mean that the level never started again.
    EXPECT_EQ(game::CustomAnalytics::sent.get(), (std::vector<std::string>{"Started_LV_02", "Started_LV_02"}));
}

// The statics and the loading screen change within the call, but the scene change is delayed:
// three frames later the gameplay scene is still active, and after eight it has gone.
TEST(Buttons, HomeGoesToTheStartUpSceneAMomentLater) {
    GameplayScene scene(1);
    wearDown();
    scene.manager().Buttonsargs("Home");
    expectFreshAttempt();
    EXPECT_EQ(GameManager::isFail, 0);
    EXPECT_EQ(GameManager::skipcount, 0);
    EXPECT_TRUE(scene.manager().loading->activeSelf());
    scene.Frames(3);
    EXPECT_EQ(activeScene(), "GamePlayScene");
    scene.Frames(5);
    EXPECT_EQ(activeScene(), "Splash");
}

TEST(Buttons, UpgradeGoesHomeAskingForTheUpgradeScreen) {
    GameplayScene scene(1);
    scene.manager().Buttonsargs("upgrade");
    EXPECT_TRUE(scene.manager().upgrade);
    scene.Frames(8);
    EXPECT_EQ(activeScene(), "Splash");
}

// One press of Next: the level it is pressed on, the level index expected two frames later, and
// the scene that must be active by then. From level 10, for example, the index returns to 1 and
// the menu opens.
struct NextCase {
    int from;
    int then;
    const char* scene;
};

class NextButton : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextButton, MovesToTheFollowingLevelOrBackToTheMenuAfterTheLastOne) {
    GameplayScene scene(GetParam().from);
    wearDown();
    scene.manager().Buttonsargs("Next");
    expectFreshAttempt();
    EXPECT_FALSE(GameManager::isRespawn);
    EXPECT_EQ(GameManager::isFail, 0);
    scene.Frames(2);
    EXPECT_EQ(Level_Selection::levelindex, GetParam().then);
    EXPECT_EQ(activeScene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextButton,
                         // From level 10 on Next goes to the menu whatever the scene holds.
                         ::testing::Values(NextCase{1, 2, "GamePlayScene"}, NextCase{3, 4, "GamePlayScene"},
                                           NextCase{9, 10, "GamePlayScene"}, NextCase{10, 1, "MainMenu"},
                                           NextCase{14, 1, "MainMenu"}),
                         [](const auto& info) { return "From" + std::to_string(info.param.from); });

// Retry must clear the checkpoint number before the respawn reports it. If the 2 set by wearDown
// survived, the event would not end in CP_00.
TEST(Buttons, ARespawnAfterARetryStartsBeforeTheOldCheckpoints) {
    GameplayScene scene(2);
    wearDown();
    scene.manager().Buttonsargs("Retry");
    scene.Frames(2);
    scene.manager().Buttonsargs("WatchVideo");
    scene.Frames(2);
    EXPECT_EQ(game::CustomAnalytics::sent->back(), "Respawned_LV_02_CP_00");
    const engine::Slider& first = *scene.manager().checkpoint1;
    // A green handle marks a passed checkpoint, so the first slider must have another colour after
    // the retry.
    EXPECT_NE(first.handleRect->gameObject()->GetComponent<engine::Graphic>()->color, engine::Color::green())
        << "no marker is passed yet";
}

TEST(Buttons, WatchVideoRespawnsAtTheLevelStart) {
    GameplayScene scene(3);
    scene.manager().Buttonsargs("WatchVideo");
    scene.Frames(2);
    EXPECT_TRUE(GameManager::isRespawn);
    EXPECT_EQ(activeScene(), "GamePlayScene");
    EXPECT_EQ(game::CustomAnalytics::sent->back(), "Respawned_LV_03_CP_00");
}

TEST(Buttons, TheAdButtonsLeaveForTheSceneBeforeTheGameplayScene) {
    for (const char* name : {"adButton", "adClose"}) {
        // Each button gets a newly loaded scene, because the first press has already left the
        // gameplay scene.
        GameplayScene scene(1);
        scene.manager().Buttonsargs(name);
        EXPECT_TRUE(scene.manager().loading->activeSelf()) << name;
        scene.Frames(1);
        EXPECT_EQ(activeScene(), "MainMenu") << name;
    }
}

TEST(Buttons, ControlSwitchesTheSavedControlScheme) {
    GameplayScene scene(1);
    scene.manager().Buttonsargs("control");
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 1);
    scene.manager().Buttonsargs("control");
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 0);
}

TEST(Buttons, NamesWithoutAnActionDoNothing) {
    GameplayScene scene(1);
    // The match is exact, case included: "retry" does nothing although "Retry" restarts the level.
    for (const char* name : {"reward", "Skip", "retry", "", "Unknown"}) scene.manager().Buttonsargs(name);
    // Ten frames are more than the eight within which Home changes the scene, so a delayed action
    // would show up too.
    scene.Frames(10);
    EXPECT_EQ(game::CustomAnalytics::sent.get(), std::vector<std::string>{"Started_LV_01"});  // no reload
    EXPECT_EQ(activeScene(), "GamePlayScene");
    EXPECT_FALSE(scene.manager().LevelPausePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(Buttons, TheLevelShortcutsReloadOnTheirLevel) {
    GameplayScene scene(1);
    // Set beforehand so that the check below proves the shortcut clears it.
    GameManager::isRespawn = true;
    scene.manager().levelThree();
    scene.Frames(2);
    EXPECT_EQ(Level_Selection::levelindex, 3);
    EXPECT_FALSE(GameManager::isRespawn);
    // The levels array counts from zero, so level 3 is at index 2.
    EXPECT_TRUE(scene.manager().levels[2]->activeSelf());
}

TEST(Buttons, TheCreditsEventGoesHome) {
    GameplayScene scene(1);
    auto* events = engine::GameObject::Find("GameManager")->GetComponent<game::EventManager>();
    // An event with another name comes first and must leave the scene alone, which also keeps the
    // component pointer usable for the second call.
    events->_event("somethingElse");
    scene.Frames(10);
    EXPECT_EQ(activeScene(), "GamePlayScene");
    events->_event("credits");
    scene.Frames(10);
    EXPECT_EQ(activeScene(), "Splash");
}

}  // namespace
