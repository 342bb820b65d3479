/*
 * Checks the event names the funnel sends and the stored gate that silences it. Calls go into
 * FunnelEvents or CustomAnalytics, and the names are read back from what SdkTestApp recorded for
 * Firebase. An app is created before the calls, because the gate is kept in PlayerPrefs under
 * doneCycle.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/CustomAnalytics.h"
#include "analytics/FunnelEvents.h"
#include "engine/core/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/SdkTestApp.h"

using game::FunnelEvents;
using testing::ElementsAre;
using testing_support::SdkTestApp;

namespace {

std::vector<std::string> Sent(SdkTestApp& app) { return app.Events("firebase", "event"); }

// The call is stored instead of made here, so that it runs inside the app that its own pass of the
// loop creates; names lists the expected events in sending order.
struct NameCase {
    const char* what;
    std::function<void()> send;
    std::vector<std::string> names;
};

}  // namespace

// A level below 10 gets a leading zero, and the checkpoint's zero follows the level, not its own
// size: level 14 checkpoint 2 gives CP_2, while level 3 checkpoint 12 gives CP_012. A failure
// sends a second name with the unpadded level and the hurdle, or "empty" for an unknown one such
// as HurdleC.
TEST(FunnelEvents, BuildNamesFromTheLevelAndCheckpointNumbers) {
    const NameCase cases[] = {
        {"start of level 7", [] { FunnelEvents::LevelStarted(7); }, {"Started_LV_07"}},
        {"start of level 12", [] { FunnelEvents::LevelStarted(12); }, {"Started_LV_12"}},
        {"pause at level 9 checkpoint 0", [] { FunnelEvents::Paused(9, 0); }, {"Paused_LV_09_CP_00"}},
        {"pause at level 14 checkpoint 2", [] { FunnelEvents::Paused(14, 2); }, {"Paused_LV_14_CP_2"}},
        {"checkpoint 3 of level 10", [] { FunnelEvents::CheckPointReached(10, 3); }, {"CheckPoint_LV_10_CP_3"}},
        {"respawn at level 2 checkpoint 1", [] { FunnelEvents::Respawned(2, 1); }, {"Respawned_LV_02_CP_01"}},
        {"failure at level 3 checkpoint 12",
         [] { FunnelEvents::Failed(3, 12, "HurdleA"); },
         {"Failed_LV_03_CP_012", "Failed_LV3HurdleA"}},
        {"failure past a hurdle B",
         [] { FunnelEvents::Failed(11, 4, "HurdleB"); },
         {"Failed_LV_11_CP_4", "Failed_LV11HurdleB"}},
        {"failure with no known hurdle",
         [] { FunnelEvents::Failed(5, 0, "HurdleC"); },
         {"Failed_LV_05_CP_00", "Failed_LV5empty"}},
        {"first hurdle", [] { FunnelEvents::HurdleApproached(4, "HurdleA"); }, {"Hurdle_LV_04_HR_01"}},
        {"another hurdle", [] { FunnelEvents::HurdleApproached(4, "Bridge"); }, {"Hurdle_LV_04_HR_02"}},
        {"completion of level 1", [] { FunnelEvents::LevelCompleted(1); }, {"Completed_LV_01"}},
    };
    for (const auto& c : cases) {
        SdkTestApp app(nlohmann::json::object());
        c.send();
        EXPECT_EQ(Sent(app), c.names) << c.what;
    }
}

TEST(FunnelEvents, CompletingLevel10ClosesTheFunnelForGood) {
    SdkTestApp app(nlohmann::json::object());
    FunnelEvents::LevelCompleted(9);
    EXPECT_TRUE(FunnelEvents::open());
    // The closing event is still sent; the same call shuts the gate, so the three calls after it
    // leave no event.
    FunnelEvents::LevelCompleted(10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("doneCycle"), 1);
    FunnelEvents::LevelStarted(2);
    FunnelEvents::Paused(2, 1);
    FunnelEvents::Failed(2, 1, "HurdleA");
    EXPECT_THAT(Sent(app), ElementsAre("Completed_LV_09", "Completed_LV_10"));
}

TEST(FunnelEvents, TheStoredGateHoldsAcrossLaunches) {
    testing_support::TempDir data;
    for (int launch = 0; launch < 2; ++launch) {
        engine::AppOptions options;
        options.dataDir = data.path();
        options.contentDir = data.path();
        engine::Application app(options);
        // The first launch alone writes the value, so the second has to find it in the shared data
        // folder.
        if (launch == 0) engine::PlayerPrefs::SetInt("doneCycle", 1);
        EXPECT_FALSE(FunnelEvents::open()) << launch;
    }
}

TEST(FunnelEvents, OtherGateValuesLeaveItOpen) {
    SdkTestApp app(nlohmann::json::object());
    // The gate shuts on 1, not on any non-zero value.
    engine::PlayerPrefs::SetInt("doneCycle", 2);
    FunnelEvents::LevelStarted(3);
    EXPECT_THAT(Sent(app), ElementsAre("Started_LV_03"));
}

TEST(CustomAnalytics, SendsToFirebaseOnlyWithSpacesTurnedIntoUnderscores) {
    // Keys for gameAnalytics are supplied, so its empty list below cannot be put down to missing
    // keys.
    SdkTestApp app(nlohmann::json{{"analytics", {{"gameAnalytics", {{"gameKey", "g"}, {"secretKey", "s"}}}}}});
    testing_support::LogCapture log;
    game::CustomAnalytics::logDesignEvent("Level Select Opened");
    EXPECT_THAT(Sent(app), ElementsAre("Level_Select_Opened"));
    EXPECT_TRUE(log.Contains("Analytics: Level_Select_Opened"));
    EXPECT_TRUE(app.Lines("gameanalytics").empty());
    EXPECT_TRUE(app.Lines("flurry").empty());
}
