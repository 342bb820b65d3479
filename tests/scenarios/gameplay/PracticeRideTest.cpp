// The practice ride pauses and resumes like a level, from the keyboard and its panel, and its
// finish is no level's completion.
#include <gtest/gtest.h>

#include "GameplayScene.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "level/GameManager.h"

namespace {

using engine::Time;
using level_test::GameplayScene;

// Loads the practice scene directly, without a level number, and runs two frames before a test
// uses it. The app is declared last but is still built before the constructor's body runs.
struct PracticeRide {
    PracticeRide() {
        app->scenes().LoadNow("practice");
        app->RunFrames(2);
    }
    bool PauseOpen() const { return GameplayScene::Shown("Panels/PausePanel"); }
    testing_support::TestApp app{testing_support::RepoContent()};
};

TEST(PracticeRide, TheBackKeyOrPPausesWithThePanelAndTheBackKeyOrResumeGoesOn) {
    for (const char* pauseKey : {"Escape", "P"}) {
        PracticeRide ride;
        GameplayScene::PressKeyIn(*ride.app, pauseKey);
        EXPECT_TRUE(ride.PauseOpen()) << pauseKey;
        // The pause stops time a moment after the panel opens, so a few frames must pass before
        // the time scale can read 0.
        ride.app->RunFrames(10);
        EXPECT_EQ(Time::timeScale(), 0.0f) << pauseKey;
        GameplayScene::PressKeyIn(*ride.app, "Escape");
        EXPECT_FALSE(ride.PauseOpen()) << pauseKey;
        EXPECT_EQ(Time::timeScale(), 1.0f) << pauseKey;
    }
    // A fresh ride covers the panel's way out, calling the manager's handler directly in place of
    // a touch on the button.
    PracticeRide ride;
    GameplayScene::PressKeyIn(*ride.app, "P");
    ride.app->RunFrames(10);
    game::GameManager::instance.get()->Buttonsargs("Resume");
    EXPECT_FALSE(ride.PauseOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(PracticeRide, ItsFinishPaysAndUnlocksNothingAndStartsTheRideOver) {
    PracticeRide ride;
    // Starting from 100 makes both a payment and a reset of the coins visible.
    engine::PlayerPrefs::SetInt("Coins", 100);
    game::GameManager::instance.get()->levelComplete();
    // Five seconds at 60 frames each give a delayed payout, unlock or scene change time to happen
    // before the checks.
    ride.app->RunFrames(300);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlockstatus"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coins"), 100);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "practice");
    // The ride starts over from its beginning, so it must not be marked as a respawn.
    EXPECT_FALSE(game::GameManager::isRespawn);
}

}  // namespace
