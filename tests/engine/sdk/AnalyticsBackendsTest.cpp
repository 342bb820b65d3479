#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/System.h"
#include "engine/sdk/Firebase.h"
#include "engine/sdk/Flurry.h"
#include "engine/sdk/GameAnalytics.h"
#include "support/LogCapture.h"
#include "support/SdkTestApp.h"

using namespace engine::sdk;
using testing::ElementsAre;
using testing_support::LogCapture;
using testing_support::SdkTestApp;

namespace {

nlohmann::json AnalyticsWith(nlohmann::json firebase = nlohmann::json::object()) {
    return {{"analytics",
             {{"firebase", std::move(firebase)},
              {"gameAnalytics", {{"gameKey", "0123456789abcdef0123456789abcdef"}, {"secretKey", "s3cr3t"}}}}}};
}

}  // namespace

struct DependencyCase {
    const char* configured;
    DependencyStatus expected;
};

TEST(FirebaseStandIn, AnswersTheDependencyCheckOnTheMainThreadAfterTheCheckTime) {
    for (const auto& c : {DependencyCase{"Available", DependencyStatus::Available},
                          DependencyCase{"UnavailableUpdaterequired", DependencyStatus::UnavailableUpdaterequired},
                          DependencyCase{"UnavailableOther", DependencyStatus::UnavailableOther}}) {
        SdkTestApp app(AnalyticsWith({{"dependencyStatus", c.configured}, {"checkSeconds", 0.05}}));
        std::optional<DependencyStatus> answer;
        std::thread::id where;
        FirebaseApp::CheckAndFixDependenciesAsync([&](DependencyStatus status) {
            answer = status;
            where = std::this_thread::get_id();
        });
        app->RunFrames(3);  // 0.05 s
        EXPECT_FALSE(answer) << c.configured;
        app->RunFrames(2);
        ASSERT_TRUE(answer) << c.configured;
        EXPECT_EQ(*answer, c.expected);
        EXPECT_EQ(where, std::this_thread::get_id());
    }
}

TEST(FirebaseStandIn, WritesValidEventsWithTheirParametersAndDropsInvalidNames) {
    SdkTestApp app(AnalyticsWith());
    LogCapture log;
    FirebaseAnalytics::LogEvent("Started_LV_01");
    FirebaseAnalytics::LogEvent("level_end",
                                {{"level", std::int64_t{3}}, {"time", 12.5}, {"bike", std::string("red")}});
    for (const char* bad : {"has space", "1starts_with_digit", "firebase_reserved", ""})
        FirebaseAnalytics::LogEvent(bad);
    FirebaseAnalytics::LogEvent("this_name_is_far_too_long_for_firebase_to_take");
    const auto lines = app.Lines("firebase");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Started_LV_01");
    EXPECT_EQ(lines[0]["params"], nlohmann::json::object());
    EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"level", 3}, {"time", 12.5}, {"bike", "red"}}));
    EXPECT_TRUE(lines[0]["timestamp"].is_number());
    EXPECT_EQ(log.StartingWith("Firebase: event name").size(), 5u);
}

TEST(FirebaseStandIn, SendsNothingWhileCollectionIsOff) {
    SdkTestApp app(AnalyticsWith());
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    FirebaseAnalytics::LogEvent("dropped");
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    FirebaseAnalytics::LogEvent("kept");
    EXPECT_THAT(app.Events("firebase", "event"), ElementsAre("kept"));
    EXPECT_EQ(app.Lines("firebase").size(), 3u) << "two collection switches, one event";
}

TEST(GameAnalyticsStandIn, SendsDesignEventsOnlyOnceInitialisedWithItsKeys) {
    SdkTestApp app(AnalyticsWith());
    LogCapture log;
    GameAnalytics::NewDesignEvent("early");
    GameAnalytics::Initialize();
    GameAnalytics::NewDesignEvent("Admob_Initializing");
    const auto lines = app.Lines("gameanalytics");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "session_start");
    EXPECT_EQ(lines[1]["kind"], "design");
    EXPECT_EQ(lines[1]["event"], "Admob_Initializing");
    EXPECT_EQ(log.Count("GameAnalytics: design events before Initialize are dropped"), 1);
    for (const auto& line : log.lines()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("s3cr3t")));
    EXPECT_THAT(lines[0].dump(), testing::Not(testing::HasSubstr("0123456789abcdef0123456789abcdef")));
}

TEST(GameAnalyticsStandIn, DoesNotStartWithoutKeys) {
    SdkTestApp app(nlohmann::json::object());
    GameAnalytics::Initialize();
    GameAnalytics::NewDesignEvent("lost");
    EXPECT_TRUE(app.Lines("gameanalytics").empty());
}

TEST(FlurryStandIn, RecordsTheSessionUserPropertiesAndEventsButNeverTheKey) {
    SdkTestApp app(nlohmann::json::object());
    FlurryAgentBuilder()
        .WithCrashReporting(true)
        .WithLogEnabled(true)
        .WithLogLevel(FlurryLogLevel::Verbose)
        .Build("ABCDEFGHIJ0123456789");
    Flurry::SetAge(36);
    Flurry::SetGender(FlurryGender::Female);
    Flurry::SetReportLocation(true);
    EXPECT_EQ(Flurry::LogEvent("plain"), FlurryEventRecordStatus::FlurryEventRecorded);
    EXPECT_EQ(Flurry::LogEvent("timed", {{"Author", "Flurry"}}, true), FlurryEventRecordStatus::FlurryEventRecorded);
    Flurry::EndTimedEvent("never_timed");
    Flurry::EndTimedEvent("timed");
    FlurryParameters many;
    for (int i = 0; i < 11; ++i) many["p" + std::to_string(i)] = "v";
    EXPECT_EQ(Flurry::LogEvent("crowded", many), FlurryEventRecordStatus::FlurryEventParamsCountExceeded);

    const auto lines = app.Lines("flurry");
    std::vector<std::string> kinds;
    for (const auto& line : lines)
        kinds.push_back(line["kind"].get<std::string>() + " " + line["event"].get<std::string>());
    EXPECT_THAT(kinds, ElementsAre("session_start ", "user age", "user gender", "user reportLocation", "event plain",
                                   "timed_event timed", "timed_event_end timed"));
    EXPECT_EQ(lines[0]["params"],
              (nlohmann::json{{"crashReporting", true}, {"logEnabled", true}, {"logLevel", "Verbose"}}));
    EXPECT_EQ(lines[1]["params"]["value"], 36);
    EXPECT_EQ(lines[2]["params"]["value"], "f");
    EXPECT_EQ(lines[5]["params"], (nlohmann::json{{"Author", "Flurry"}}));
    for (const auto& line : lines) EXPECT_THAT(line.dump(), testing::Not(testing::HasSubstr("ABCDEFGHIJ")));
}

TEST(FlurryStandIn, WithoutAValidKeyThereIsNoSessionAndEventsFail) {
    for (const char* key : {"", "abcdefghij0123456789", "ABCDEFGHIJ012345678", "ABCDEFGHIJ0123456789X"}) {
        SdkTestApp app(nlohmann::json::object());
        FlurryAgentBuilder().Build(key);
        EXPECT_EQ(Flurry::LogEvent("plain"), FlurryEventRecordStatus::FlurryEventFailed) << key;
        EXPECT_TRUE(app.Lines("flurry").empty()) << key;
    }
}

// A back end may be first asked for from inside another system's part of the frame.
TEST(AnalyticsStandIns, MayStartWhileTheFrameRunsItsSystems) {
    struct Asker final : engine::System {
        void BeginFrame() override { FirebaseAnalytics::LogEvent("from_a_system"); }
    };
    SdkTestApp app(AnalyticsWith());
    app->AddSystem(std::make_unique<Asker>());
    app->RunFrames(3);
    EXPECT_EQ(app.Events("firebase", "event").size(), 3u);
}
