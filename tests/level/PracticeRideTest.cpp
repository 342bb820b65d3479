// The practice ride pauses and resumes like a level, from the keyboard and its panel.
#include <gtest/gtest.h>

#include "GameplayScene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "level/GameManager.h"

namespace {

using engine::Time;
using level_test::GameplayScene;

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
        ride.app->RunFrames(10);
        EXPECT_EQ(Time::timeScale(), 0.0f) << pauseKey;
        GameplayScene::PressKeyIn(*ride.app, "Escape");
        EXPECT_FALSE(ride.PauseOpen()) << pauseKey;
        EXPECT_EQ(Time::timeScale(), 1.0f) << pauseKey;
    }
    PracticeRide ride;
    GameplayScene::PressKeyIn(*ride.app, "P");
    ride.app->RunFrames(10);
    game::GameManager::instance.get()->Buttonsargs("Resume");
    EXPECT_FALSE(ride.PauseOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
