// Each level's demo input script finishes its level in a headless run of the program, and the
// command line refuses levels and bikes the gameplay scene does not have.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

using Result = testing_support::ProgramResult;

Result RunGame(const std::string& arguments) { return testing_support::RunProgram(STUNTBIKE_BINARY, arguments); }

using testing_support::ReportIn;

// The funnel's names in a report's events, which also hold the ad and probe events.
nlohmann::json FunnelEvents(const nlohmann::json& report) {
    // Made an explicit array because a default json value is null: a report without funnel events
    // must compare equal to an empty array, as the practice test expects.
    nlohmann::json funnel = nlohmann::json::array();
    for (const auto& event : report["events"]) {
        const std::string name = event;
        if (!name.starts_with("Admob_") && !name.starts_with("APPQUIT_")) funnel.push_back(name);
    }
    return funnel;
}

// "level07.inputs" for level 7 and ".inputs".
std::string DemoName(int level, const std::string& extension) {
    // Room for two digits and the terminating null, so the names are right for levels 0 to 99.
    char code[3];
    std::snprintf(code, sizeof code, "%02d", level);
    return "level" + std::string(code) + extension;
}

// GoogleTest builds a new fixture for each test, so every test has its own data directory and no
// saved progress passes from one ride to the next. The content directory is the repository's own.
class LevelRun : public ::testing::Test {
protected:
    std::string common() const {
        // The quotes keep a path with spaces in one argument, and the trailing space lets callers
        // append their options directly.
        return "--headless --data-dir '" + data.path().string() + "' --content-dir '" + content.string() + "' ";
    }
    // The level's demo ridden to the paid results.
    Result RideDemo(int level) const {
        const std::string script = (content / "levels" / "demo" / DemoName(level, ".inputs")).string();
        return RunGame(common() + "--level " + std::to_string(level) + " --inputs '" + script +
                       "' --until complete --report -");
    }
    testing_support::TempDir data;
    std::filesystem::path content = testing_support::RepoContent();
};

// LevelRun derives from the plain Test class so that TEST_F can use it too; the parameter
// interface is therefore added here for TEST_P.
class DemoScript : public LevelRun, public ::testing::WithParamInterface<int> {};

TEST_P(DemoScript, FinishesItsLevel) {
    const int level = GetParam();
    // Drops the five letters of "level", so level 2 gives "02", the form used in the event names.
    const std::string code = DemoName(level, "").substr(5);
    const std::string script = (content / "levels" / "demo" / DemoName(level, ".inputs")).string();
    const Result r =
        RunGame(common() + "--level " + std::to_string(level) + " --inputs '" + script + "' --until finish --report -");
    // Checked before parsing, with the program's output as the message, because a failed run may
    // have no report to read.
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = ReportIn(r.output);
    ASSERT_TRUE(report.is_object()) << r.output;
    EXPECT_EQ(report["scene"], "GamePlayScene");
    EXPECT_EQ(report["level"], level);
    EXPECT_EQ(report["outcome"], "finished") << report.dump(2);
    EXPECT_GT(report["clock"].get<double>(), 1.0);
    // Element 0 is read next, so an empty list has to end the test here.
    ASSERT_FALSE(FunnelEvents(report).empty());
    EXPECT_EQ(FunnelEvents(report)[0], "Started_LV_" + std::string(code));
    EXPECT_TRUE(report["bike"].contains("speeXS"));
}

INSTANTIATE_TEST_SUITE_P(Levels, DemoScript, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// The autopilot's demos (from level 4 on) ride to the paid results with three stars and a flip.
std::vector<int> AutopilotDemoLevels() {
    std::vector<int> levels;
    // Counts up from level04.json and stops at the first number without a level file, so a gap
    // hides the levels after it. The files looked for are the levels, not their scripts: a new
    // level joins the tests by itself and fails them until it has a demo script.
    for (int n = 4; std::filesystem::exists(testing_support::RepoContent() / "levels" / DemoName(n, ".json")); ++n)
        levels.push_back(n);
    return levels;
}

// Reads the limit from the scene prefab itself, so the test follows any change to it. Only the
// first object's components are searched. Without a GameManager there the result is 0, a limit
// that no ride with time on its clock can meet.
double ThreeStarTime(int level) {
    std::ifstream in(testing_support::RepoContent() / "prefabs" / "level" / "gameplay.json");
    const auto scene = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
    for (const auto& component : scene["objects"][0]["components"])
        if (component["type"] == "GameManager") return component["target_time_for_3_stars"].at(level - 1);
    return 0.0;
}

// How many gates a level has: the children of its file's first child.
size_t GateCount(int level) {
    std::ifstream in(testing_support::RepoContent() / "levels" / DemoName(level, ".json"));
    const auto root = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
    return root["children"][0]["children"].size();
}

class AutopilotDemo : public LevelRun, public ::testing::WithParamInterface<int> {};

TEST_P(AutopilotDemo, EarnsThreeStarsWithAFlipAndNoFailure) {
    const int level = GetParam();
    const Result r = RideDemo(level);
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = ReportIn(r.output);
    ASSERT_TRUE(report.is_object()) << r.output;
    EXPECT_EQ(report["outcome"], "finished") << report.dump(2);
    size_t gatesPassed = 0;
    for (const auto& event : FunnelEvents(report)) {
        EXPECT_FALSE(event.get<std::string>().starts_with("Failed_")) << event;
        // The bool adds 1 for a checkpoint event and 0 for any other. The total must equal the
        // gate count exactly, so a gate reported twice fails as surely as a missed one.
        gatesPassed += event.get<std::string>().starts_with("CheckPoint_");
    }
    EXPECT_EQ(gatesPassed, GateCount(level)) << "a gate stands where the bike flies over it";
    EXPECT_LE(report["clock"].get<double>(), ThreeStarTime(level));
    // A report without stars counts as 0, which fails the check instead of throwing.
    EXPECT_EQ(report.value("stars", 0), 3);
    EXPECT_GE(report["front_flips"].get<int>() + report["back_flips"].get<int>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutopilotDemo, ::testing::ValuesIn(AutopilotDemoLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// Past the finish of these levels the helicopter takes the bike away: by the results it hangs high
// over the track (riding, the body is some 0.8 m up).
class HelicopterPickUp : public LevelRun, public ::testing::WithParamInterface<int> {};

TEST_P(HelicopterPickUp, LiftsTheBikeOffTheTrackAfterTheFinish) {
    const Result r = RideDemo(GetParam());
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = ReportIn(r.output);
    ASSERT_TRUE(report.is_object()) << r.output;
    EXPECT_EQ(report["outcome"], "finished");
    // A height of 3 is well above the 0.8 or so of a riding bike, so only a lifted one passes.
    EXPECT_GT(report["bike"]["y"].get<double>(), 3.0) << report.dump(2);
}

INSTANTIATE_TEST_SUITE_P(Levels, HelicopterPickUp, ::testing::Values(11, 31),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(LevelRun, ARideWithoutInputsIsStillRunningWhenTimeIsUp) {
    // A number after --until ends the run at that time, where the other tests name an outcome.
    const Result r = RunGame(common() + "--level 1 --bike 1 --until 2 --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = ReportIn(r.output);
    EXPECT_EQ(report["outcome"], "running");
    // The level clock still reads zero although the run lasted until 2.
    EXPECT_EQ(report["clock"], 0.0);
    EXPECT_EQ(report["front_flips"], 0);
}

TEST_F(LevelRun, StopsAtTheCrashAndReportsItsEvents) {
    // Throttle and left go down together and are never released, which tips the bike over.
    const auto script = data.Write("crash.inputs", "0.5 throttle down\n0.5 left down\n");
    // Level 3: its first lesson is far from the start, so nothing stops the ride before the fall.
    const Result r = RunGame(common() + "--level 3 --inputs '" + script.string() + "' --until crash --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = ReportIn(r.output);
    EXPECT_EQ(report["outcome"], "crashed") << report.dump(2);
    // Compared as a whole list, so an extra event or another order fails too. CP_00 says that no
    // checkpoint was passed before the fall.
    EXPECT_EQ(FunnelEvents(report), (nlohmann::json{"Started_LV_03", "Failed_LV_03_CP_00", "Failed_LV3empty"}));
}

TEST_F(LevelRun, RefusesALevelOrBikeTheSceneDoesNotHave) {
    // Levels 99 and 0 and bike 9 are outside the scene's range. The other two are bad
    // combinations: a bike without a level, and a level with the practice scene.
    for (const char* arguments : {"--level 99 --until 1", "--level 1 --bike 9 --until 1", "--bike 1 --until 1",
                                  "--level 0 --until 1", "--level 1 --scene practice --until 1"}) {
        const Result r = RunGame(common() + arguments);
        // Status 2 is the refusal; a run that went ahead would end with 0, as in the other tests.
        EXPECT_EQ(r.status, 2) << arguments << "\n" << r.output;
    }
}

TEST_F(LevelRun, ThePracticeSceneReportsItsBikeAndFlips) {
    const Result r = RunGame(common() + "--scene practice --until 1 --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = ReportIn(r.output);
    EXPECT_TRUE(report.contains("bike")) << r.output;
    EXPECT_TRUE(report.contains("back_flips"));
    // The practice scene has no levels, so the key must be absent, not merely zero.
    EXPECT_FALSE(report.contains("level"));
}

TEST_F(LevelRun, APracticeRideWithTheThrottleHeldCrashesAndRespawnsCleanlyWithoutLevelEvents) {
    const auto script = data.Write("throttle.inputs", "0.5 throttle down\n");
    // Twenty seconds leave time for the fall and the respawn, so errors logged by either are in
    // the report.
    const Result r = RunGame(common() + "--scene practice --inputs '" + script.string() + "' --until 20 --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = ReportIn(r.output);
    EXPECT_EQ(report["log_errors"], nlohmann::json::array()) << report.dump(2);
    EXPECT_EQ(FunnelEvents(report), nlohmann::json::array()) << "the ride's ad manager reports its own events";
    EXPECT_GT(report["bike"]["x"].get<double>(), 100.0) << "back on the track at the checkpoint it passed";
}

}  // namespace
