// Pause and resume, the back key, the rate-us panel and focus changes.
#include <gtest/gtest.h>

#include "GameplayScene.h"
#include "analytics/CustomAnalytics.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "level/GameManager.h"

namespace {

using engine::Time;
using game::GameManager;
using level_test::GameplayScene;

class RunControl : public ::testing::Test {
protected:
    // Each test begins with the throttle pressed on level 3. The scene is declared last but is
    // built before this body runs, so run() is already usable.
    RunControl() { run().isThrottledefine(true); }
    GameManager& run() { return scene.manager(); }
    bool pauseOpen() { return run().LevelPausePanel->activeSelf(); }
    GameplayScene scene{3};
};

TEST_F(RunControl, PauseStopsTheGameAMomentLaterAndResumeRestartsIt) {
    run().Buttonsargs("Pause");
    EXPECT_TRUE(pauseOpen());
    EXPECT_FALSE(run().HUDPanel->activeSelf());
    // Pausing also lets go of the throttle that the fixture pressed.
    EXPECT_FALSE(run().isThrottleforward);
    EXPECT_EQ(Time::timeScale(), 1.0f);  // the panel shows first
    scene.Frames(10);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(game::CustomAnalytics::sent->back(), "Paused_LV_03_CP_00");

    run().Buttonsargs("Resume");
    EXPECT_FALSE(pauseOpen());
    EXPECT_TRUE(run().HUDPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RunControl, TheBackKeyPausesARideAndResumesAPause) {
    scene.PressKey("Escape");
    EXPECT_TRUE(pauseOpen());
    // The delayed stop has to land before the second key press. Otherwise a time scale of 1 at the
    // end would not show that time was restarted.
    scene.Frames(10);
    scene.PressKey("Escape");
    EXPECT_FALSE(pauseOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RunControl, TheBackKeyLeavesTheFailureAndCompletionPanelsAlone) {
    // The panels are switched on by hand, so time keeps running, and a time scale of 1 shows that
    // the key started no pause. Each panel is hidden again before the next one is tried.
    for (engine::GameObject* panel : {run().LevelFailedPanel.get(), run().LevelCompletepanel.get()}) {
        panel->SetActive(true);
        scene.PressKey("Escape");
        EXPECT_FALSE(pauseOpen()) << panel->name;
        EXPECT_EQ(Time::timeScale(), 1.0f);
        panel->SetActive(false);
    }
}

TEST_F(RunControl, TheBackKeyClosesTheRateUsPanelAsALaterWithoutPausing) {
    // Storing 1 first makes the 0 expected below proof that the back key changed the answer. The
    // second half closes the panel through its yes handler, which stores 1 again.
    engine::PlayerPrefs::SetInt("RateusDone", 1);
    run().rateUsPanelShow->SetActive(true);
    scene.PressKey("Escape");
    EXPECT_FALSE(run().rateUsPanelShow->activeSelf());
    EXPECT_FALSE(pauseOpen());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateusDone"), 0);
    run().rateUsPanelShow->SetActive(true);
    run().YesEmailFunction();
    EXPECT_FALSE(run().rateUsPanelShow->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateusDone"), 1);
}

TEST_F(RunControl, RegainingFocusTheFirstTimeLeavesTheTimeScaleAlone) {
    // Half speed is neither the running value nor the paused one, so any write to the time scale
    // would show.
    Time::SetTimeScale(0.5f);
    scene.app->SetFocus(true);
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(RunControl, RegainingFocusLaterResumesTheTimeButNotAPause) {
    // Losing and regaining focus counts as a later return, unlike a first gain with no loss before
    // it, so here the time scale is put back to 1.
    scene.app->SetFocus(false);
    Time::SetTimeScale(0.5f);
    scene.app->SetFocus(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    run().Buttonsargs("Pause");
    scene.Frames(10);
    scene.app->SetFocus(false);
    scene.app->SetFocus(true);
    // Forty frames leave room for a delayed resume to take effect, so the pause is shown to last
    // and not just to hold at the moment focus returns.
    scene.Frames(40);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(pauseOpen());
}

}  // namespace
