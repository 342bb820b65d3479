/*
 * Drives three components by hand and checks what they log and what reaches the recorded SDK
 * calls. Each test builds an SdkTestApp from JSON settings, then attaches a component to a new
 * object. The Firebase and Flurry tests next run a counted number of frames, since start-up and
 * the dependency answer take effect during frames, and read the records back in sending order. The
 * exception test calls its method directly and runs no frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/HQX_AdIDs.h"
#include "analytics/FlurryStart.h"
#include "analytics/HQX_FirebaseHandler.h"
#include "analytics/ThrowMeAnException.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "support/LogCapture.h"
#include "support/SdkTestApp.h"

using testing::ElementsAre;
using testing_support::LogCapture;
using testing_support::SdkTestApp;

namespace {

nlohmann::json FirebaseAnswering(const char* status) {
    return {{"analytics", {{"firebase", {{"dependencyStatus", status}, {"checkSeconds", 0}}}}}};
}

}  // namespace

TEST(FirebaseHandler, EnablesCollectionOnceTheDependenciesAreAvailable) {
    LogCapture log;
    SdkTestApp app(FirebaseAnswering("Available"));
    auto* handler = engine::GameObject::Create("Firebase")->AddComponent<game::HQX_FirebaseHandler>();
    app->RunFrames(2);  // started; the check answers on Firebase's thread
    EXPECT_FALSE(handler->firebaseInitialized) << "the continuation waits for the main thread's next frame";
    app->RunFrames(1);
    EXPECT_TRUE(handler->firebaseInitialized);
    EXPECT_EQ(handler->dependencyStatus, engine::sdk::DependencyStatus::Available);
    EXPECT_TRUE(game::HQX_AdIDs::Check_Firebase);
    EXPECT_TRUE(log.Contains("QZ >>Enabling data collection Firebase."));
    // The collection switch has to be the first record sent to Firebase, so nothing may go out
    // ahead of it.
    EXPECT_EQ(app.Lines("firebase").at(0)["kind"], "collection");
}

TEST(FirebaseHandler, OnlyLogsAFailedCheckAndTheFunnelStillReachesFirebase) {
    LogCapture log;
    SdkTestApp app(FirebaseAnswering("UnavailableUpdaterequired"));
    auto* handler = engine::GameObject::Create("Firebase")->AddComponent<game::HQX_FirebaseHandler>();
    // One frame more than the passing case needs (2 + 1), so flags still false here mean the
    // failed check left them alone, not that its answer is late.
    app->RunFrames(4);
    EXPECT_TRUE(log.Contains(" QZ >>Could not resolve all Firebase dependencies: UnavailableUpdaterequired"));
    EXPECT_EQ(handler->dependencyStatus, engine::sdk::DependencyStatus::UnavailableUpdaterequired);
    EXPECT_FALSE(handler->firebaseInitialized);
    EXPECT_FALSE(game::HQX_AdIDs::Check_Firebase);
    // The event goes straight to the SDK and is recorded although Check_Firebase is false: sending
    // does not depend on the handler's flags.
    engine::sdk::FirebaseAnalytics::LogEvent("Started_LV_01");
    EXPECT_THAT(app.Events("firebase", "event"), ElementsAre("Started_LV_01"));
}

TEST(FlurryStart, StartsTheSessionWithItsUserAndTestEventsAndNeverShowsTheKey) {
    LogCapture log;
    SdkTestApp app(nlohmann::json{
        {"analytics",
         {{"flurry",
           {{"apiKey", "KER1VYU5RYZ9CQN6JWK1"}, {"testEvent", "Unique Event"}, {"timedTestEvent", "Timed Event"}}}}}});
    engine::GameObject::Create("Flurry")->AddComponent<game::FlurryStart>();
    app->RunFrames(1);
    std::vector<std::string> steps;
    // Kind and event are joined with a space; the session record has an empty event, which is why
    // its expected text ends in a space.
    for (const auto& line : app.Lines("flurry"))
        steps.push_back(line["kind"].get<std::string>() + " " + line["event"].get<std::string>());
    EXPECT_THAT(steps, ElementsAre("session_start ", "user age", "user gender", "user reportLocation",
                                   "event Unique Event", "timed_event Timed Event", "timed_event_end Timed Event"));
    const auto lines = app.Lines("flurry");
    EXPECT_EQ(lines[0]["params"]["crashReporting"], true);
    EXPECT_EQ(lines[0]["params"]["logLevel"], "Verbose");
    EXPECT_EQ(lines[1]["params"]["value"], 36);
    EXPECT_EQ(lines[2]["params"]["value"], "f");
    EXPECT_EQ(lines[5]["params"], (nlohmann::json{{"Author", "Flurry"}, {"Status", "Registered"}}));
    EXPECT_TRUE(log.Contains("AgentVersion: 1400"));
    EXPECT_TRUE(log.Contains("ReleaseVersion: 14.0.0"));
    EXPECT_TRUE(log.Contains("Flurry event Unique Event: FlurryEventRecorded"));
    // Searching for the first eight characters also catches a shortened key, both in the log and
    // in the recorded calls.
    for (const auto& line : log.lines()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("KEY0KEY1")));
    for (const auto& line : lines) EXPECT_THAT(line.dump(), testing::Not(testing::HasSubstr("KEY0KEY1")));
}

TEST(ThrowMeAnException, ItsButtonRaisesTheTestError) {
    SdkTestApp app(nlohmann::json::object());
    auto* thrower = engine::GameObject::Create("Crash")->AddComponent<game::ThrowMeAnException>();
    try {
        engine::CallMethod(*thrower, "CrashForMe");
        // Reached only when the call returns normally; an exception not derived from runtime_error
        // passes the catch by and fails the test as well.
        ADD_FAILURE() << "nothing was raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Button press exception");
    }
}
