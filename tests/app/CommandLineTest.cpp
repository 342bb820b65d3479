/*
 * Starts the built game as a separate process, with options written as on a command line, and
 * judges it by exit status, printed text and the JSON report. The fixture gives each test its own
 * data folder, and common() supplies the options for a headless run on the repository's content;
 * tests of other content build a folder for it first. Successful runs have their report read out
 * of the output, while refused runs are checked for a status of 1 or 2 and the reason they print.
 * Runs inside one test share the data folder, so stored values carry over between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PrefSeeds.h"
#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

using Result = testing_support::ProgramResult;

// The arguments form one string, so callers put paths in single quotes to keep a path with spaces
// together.
Result RunGame(const std::string& arguments) { return testing_support::RunProgram(STUNTBIKE_BINARY, arguments); }

class CommandLine : public ::testing::Test {
protected:
    // Ends in a space so that a test can append its own options directly. A test that needs other
    // content does not start from this, as it already names the content folder.
    std::string common() const {
        return "--headless --data-dir '" + data.path().string() + "' --content-dir '" +
               testing_support::RepoContent().string() + "' ";
    }
    testing_support::TempDir data;
};

TEST_F(CommandLine, AHeadlessRunReportsItself) {
    const Result r = RunGame(common() + "--scene Splash --until 3 --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = testing_support::ReportIn(r.output);
    ASSERT_TRUE(report.is_object()) << r.output;
    EXPECT_EQ(report["scene"], "Splash");
    // Three simulated seconds at 60 frames each give 180, however long the run took in real time.
    EXPECT_EQ(report["frames"], 180);
    EXPECT_NEAR(report["sim_seconds"].get<double>(), 3.0, 1e-6);
    EXPECT_TRUE(report["keys_changed"].is_object());
    EXPECT_TRUE(report["log_errors"].empty());
    EXPECT_TRUE(report.contains("wall_seconds"));
}

// Anyone can see a slow start or a hitch in a report; draw calls appear only for runs that drew.
TEST_F(CommandLine, AReportTimesTheStartUpAndTheFramesAndCountsDrawCallsWhenDrawing) {
    const std::string picture = (data.path() / "frame.png").string();
    for (const bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "drawing" : "not drawing");
        // The screenshot time has to fall before the end, or the run is refused: 0.5 lies within
        // 1.
        const Result r = RunGame(common() + "--scene practice --until 1 --report -" +
                                 (drawing ? " --screenshot '" + picture + "' --at 0.5" : ""));
        ASSERT_EQ(r.status, 0) << r.output;
        const nlohmann::json report = testing_support::ReportIn(r.output);
        const nlohmann::json& startup = report["startup_ms"];
        double phases = 0.0;
        for (const auto& [name, ms] : startup["phases"].items()) phases += ms.get<double>();
        EXPECT_TRUE(startup["phases"].contains("scene")) << startup.dump();
        EXPECT_TRUE(startup["phases"].contains("first_frame")) << startup.dump();
        EXPECT_NEAR(startup["total"].get<double>(), phases, 0.01) << startup.dump();
        const nlohmann::json& frames = report["frame_ms"];
        EXPECT_GT(frames["median"].get<double>(), 0.0);
        EXPECT_LE(frames["median"].get<double>(), frames["p99"].get<double>());
        EXPECT_LE(frames["p99"].get<double>(), frames["max"].get<double>());
        EXPECT_EQ(report.contains("draw_calls"), drawing) << report.dump(2);
        // The default is chosen so that a missing count fails a drawing run (0 > 0 is false) and
        // passes the other (1 > 0).
        EXPECT_GT(report.value("draw_calls", drawing ? 0.0 : 1.0), 0.0);
    }
}

TEST_F(CommandLine, UntilEndStopsWhenTheScriptHasPlayed) {
    // The last entry is at 1.0, so the run should end there; the 0.05 allowed below is three
    // frames at 60 a second.
    const auto script =
        data.Write("short.inputs", "# hold the throttle for a second\n0.2 throttle down\n1.0 throttle up\n");
    const Result r = RunGame(common() + "--scene Splash --inputs '" + script.string() + "' --until end --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = testing_support::ReportIn(r.output);
    EXPECT_NEAR(report["sim_seconds"].get<double>(), 1.0, 0.05);
}

// The names in `events` that start with `prefix`, in order.
std::vector<std::string> EventsStartingWith(const nlohmann::json& report, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& event : report["events"])
        if (event.get<std::string>().starts_with(prefix)) names.push_back(event);
    return names;
}

TEST_F(CommandLine, UntilCompleteStopsOnceTheResultsArePaid) {
    const std::string demo = (testing_support::RepoContent() / "levels" / "demo" / "level01.inputs").string();
    const std::string arguments = common() + "--level 1 --inputs '" + demo + "' --until complete --report -";
    // Twice on one store: the second report's coins_delta is that run's pay, not the balance.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const Result r = RunGame(arguments);
        ASSERT_EQ(r.status, 0) << r.output;
        const nlohmann::json report = testing_support::ReportIn(r.output);
        ASSERT_TRUE(report.is_object()) << r.output;
        EXPECT_EQ(report["outcome"], "finished");
        EXPECT_EQ(report["respawns"], 0);
        const int stars = report["stars"];
        EXPECT_GE(stars, 1);
        EXPECT_LE(stars, 3);
        const int flips = report["front_flips"].get<int>() + report["back_flips"].get<int>();
        // A finish pays 2400, plus 100 a flip and 150 a star: two flips and three stars make 2400
        // + 200 + 450 = 3050, and the balance after the second run is then 6100.
        const int pay = 2400 + 100 * flips + 150 * stars;
        EXPECT_EQ(report["coins_delta"], pay);
        const nlohmann::json& keys = report["keys_changed"];
        // This holds on the second run only if both earned the same, so the replayed inputs must
        // give the same pay twice.
        EXPECT_EQ(keys["Coins"], run * pay);
        // Both reports must list these keys, although the second run starts with level 2 already
        // open.
        EXPECT_EQ(keys["Star1"], stars);
        EXPECT_EQ(keys["unlockstatus"], 1);  // level 2 is open
        EXPECT_EQ(EventsStartingWith(report, "Started_"), std::vector<std::string>{"Started_LV_01"});
        EXPECT_EQ(EventsStartingWith(report, "Completed_"), std::vector<std::string>{"Completed_LV_01"});
    }
}

TEST_F(CommandLine, ARespawnIsCountedAndRatesNoStars) {
    // Neither input is released, so both stay held until --until 8 ends the run.
    const auto script = data.Write("crash.inputs", "0.5 throttle down\n0.5 left down\n");
    // Level 3: its first lesson is far from the start, so nothing stops the ride before the fall.
    const Result r = RunGame(common() + "--level 3 --inputs '" + script.string() + "' --until 8 --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = testing_support::ReportIn(r.output);
    EXPECT_EQ(report["respawns"], 1) << report.dump(2);
    EXPECT_EQ(EventsStartingWith(report, "Respawned_"), std::vector<std::string>{"Respawned_LV_03_CP_00"});
    // An unfinished ride leaves the field out instead of reporting 0 stars.
    EXPECT_FALSE(report.contains("stars"));
    EXPECT_EQ(report["coins_delta"], 0);
}

TEST_F(CommandLine, ASceneWithoutALevelReportsTheAdAndProbeEventsItSent) {
    // The device probe reports after ten seconds of measuring.
    const Result r = RunGame(common() + "--scene Splash --until 12 --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = testing_support::ReportIn(r.output);
    ASSERT_TRUE(report.is_object()) << r.output;
    ASSERT_FALSE(report["events"].empty());
    EXPECT_EQ(report["events"][0], "Admob_Initializing");
    // One event carries the APPQUIT_ prefix and the rest start with Admob_, so the Admob_ count
    // plus one has to equal the total; an event of another kind breaks the sum.
    EXPECT_EQ(EventsStartingWith(report, "APPQUIT_").size(), 1u) << report["events"].dump();
    EXPECT_EQ(EventsStartingWith(report, "Admob_").size() + 1, report["events"].size());
    for (const char* levelField : {"level", "stars", "respawns", "outcome"}) EXPECT_FALSE(report.contains(levelField));
}

// The repository's content with the gameplay scenes cut down to their first two levels.
void CopyContentWithTwoLevels(const std::filesystem::path& to) {
    // Working on a copy leaves the repository's own scene file as it is.
    std::filesystem::copy(testing_support::RepoContent(), to, std::filesystem::copy_options::recursive);
    const auto scene = to / "prefabs" / "level" / "gameplay.json";
    std::stringstream text;
    text << std::ifstream(scene).rdbuf();
    std::string cut = text.str();
    const auto list = cut.find(R"("levels": [)");
    // A failed ASSERT leaves only this helper, not the test that called it, and needs a function
    // returning void.
    ASSERT_NE(list, std::string::npos) << "no levels list in " << scene;
    // The cut runs from the key to the first closing bracket after it, that bracket included
    // (hence the + 1), which holds as long as the list contains no nested list.
    cut.replace(list, cut.find(']', list) + 1 - list, R"("levels": ["Level01", "Level02"])");
    std::ofstream(scene, std::ios::trunc) << cut;
}

// One run that has to fail. The message is a piece of the expected output, not the whole of it. In
// the table below, status 2 goes with input that is refused and 1 with a path that cannot be used
// or written.
struct BadRun {
    const char* what;
    std::string arguments;
    int status;
    const char* message;
};

TEST_F(CommandLine, BadInputEndsWithAReasonAndAStatus) {
    // This folder and the next three are content trees with a single fault each, so that a case
    // fails for the reason it names.
    testing_support::TempDir brokenContent;
    brokenContent.Write("build.json", R"({"scenes": ["Splash"]})");
    brokenContent.Write("scenes/Splash.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    testing_support::TempDir badPhysics;
    badPhysics.Write("build.json", R"({"scenes": ["Splash"]})");
    badPhysics.Write("scenes/Splash.json", R"({"objects": []})");
    badPhysics.Write("physics.json", R"({"subSteps": -2})");
    testing_support::TempDir folderContent;
    folderContent.Write("build.json", R"({"scenes": ["Splash"]})");
    // A folder bearing the scene file's name exists but cannot be read as a file, which is a
    // different case from a missing scene.
    std::filesystem::create_directories(folderContent.path() / "scenes" / "Splash.json");
    testing_support::TempDir noScenes;
    noScenes.Write("build.json", R"({"scenes": []})");
    const auto badScript = data.Write("bad.inputs", "0.5 throttle down\n1.0 jmup\n");
    const auto missingTap = data.Write("missing.inputs", "0.5 tap Nowhere\n");
    // 1e400 is well-formed JSON but past the largest double, about 1.8e308, so parsing fails on
    // its size.
    const auto hugeNumber = data.Write("huge.json", R"({"debugLog": 1e400})");
    testing_support::TempDir twoLevels;
    // Cutting the copy to two levels makes the expected "levels 1 to 2" independent of how many
    // the game ships.
    CopyContentWithTwoLevels(twoLevels.path() / "content");
    // Has no --content-dir, unlike common(), so that a case can name its own.
    const std::string plain = "--headless --data-dir '" + data.path().string() + "' ";
    const BadRun cases[] = {
        {"unknown option", common() + "--bogus", 2, "--bogus"},
        {"bad seconds", common() + "--until soon", 2,
         "--until: expected \"finish\", \"complete\", \"crash\", \"end\" or a number of seconds greater than "
         "0"},
        {"level past the last", plain + "--content-dir '" + (twoLevels.path() / "content").string() + "' --level 3", 2,
         "--level 3: the gameplay scene holds levels 1 to 2"},
        {"level 0", common() + "--level 0", 2, "expected a level number (a whole number from 1), got \"0\""},
        {"level in letters", common() + "--level abc", 2,
         "expected a level number (a whole number from 1), got \"abc\""},
        {"negative bike", common() + "--level 1 --bike -1", 2,
         "expected a bike number (a whole number from 0), got \"-1\""},
        {"screenshot after the end",
         common() + "--screenshot '" + (data.path() / "s.png").string() + "' --at 5 --until 1", 2,
         "--at 5 is after --until 1"},
        {"bad physics settings", plain + "--content-dir '" + badPhysics.path().string() + "'", 2,
         "physics.json: subSteps: expected a whole number from 1 to 100"},
        {"folder for a file", plain + "--content-dir '" + folderContent.path().string() + "'", 2,
         "scenes/Splash.json: is a folder, not a file"},
        {"unknown scene", common() + "--scene Nowhere", 2, "no scene named \"Nowhere\""},
        {"no scene to start", plain + "--content-dir '" + noScenes.path().string() + "'", 2,
         "content/build.json lists no scenes"},
        {"bad content", plain + "--content-dir '" + brokenContent.path().string() + "'", 2,
         "scenes/Splash.json: A: Nope: unknown component type"},
        {"bad input script", common() + "--inputs '" + badScript.string() + "' --until end", 2, "line 2"},
        {"end without a script", common() + "--until end", 2, "--until end needs --inputs"},
        {"missing settings file", common() + "--config /nonexistent/settings.json", 2, "--config"},
        {"number past a double", common() + "--config '" + hugeNumber.string() + "'", 2,
         "huge.json: not valid JSON: [json.exception.out_of_range.406] number overflow"},
        {"unusable data folder", "--headless --data-dir /dev/null/data --until 1", 1, "/dev/null/data"},
        {"unwritable screenshot", common() + "--scene Splash --screenshot /dev/null/s.png --at 0.1 --until 0.5", 1,
         "stuntbike: cannot write /dev/null/s.png"},
        {"pref without a value", common() + "--pref Coins", 2, "expected KEY=VALUE, got \"Coins\""},
        {"pref without a key", common() + "--pref =5", 2, "the key before \"=\" is empty"},
        {"tap on a missing object", common() + "--level 1 --inputs '" + missingTap.string() + "' --until 2", 2,
         "line 1: tap Nowhere: no object named \"Nowhere\" is loaded"},
    };
    // EXPECT keeps the loop going after a failed case, and the label tells which one it was.
    for (const auto& c : cases) {
        const Result r = RunGame(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << ": " << r.output;
    }
}

// Each bad value ends the run before anything starts, naming the file that holds it and the field.
TEST_F(CommandLine, BadSettingsEndTheRunNamingTheFileAndTheField) {
    // Each pair holds a settings text and the start of the message that must follow the file's
    // path. Nested keys are joined with dots and list places count from 0, so the 3 in ["a", 3] is
    // installedPackages[1]. Size is checked as well as type: 18446744073709551615, the largest
    // unsigned 64-bit number, is refused.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"debugLog": "yes"})", "debugLog: expected true or false, got a text"},
        {R"({"window": {"width": "wide"}})", "window.width: expected a whole number from 1 to 16384, got a text"},
        {R"({"houseAds": {"documentPassPhrase": 5}})", "houseAds.documentPassPhrase: expected a text, got a number"},
        {R"({"downloads": {"maxBytes": "big"}})", "downloads.maxBytes: expected a whole number"},
        {R"({"analytics": {"queueCapacity": "x"}})", "analytics.queueCapacity: expected a whole number"},
        {R"({"downloads": [1]})", "downloads: expected an object, got a list"},
        {R"({"downloads": {"maxBytes": 18446744073709551615}})", "downloads.maxBytes: expected a whole number"},
        {R"({"downloads": {"timeoutSeconds": -1}})", "downloads.timeoutSeconds: expected a number from"},
        {R"({"downloads": {"standInSites": {"https://a.example/": 1}}})", "downloads.standInSites.https://a.example/"},
        {R"({"downloads": {"maxByte": 5}})", "downloads.maxByte: unknown key"},
        {R"({"analytics": {"maxFileBytes": 1.5}})", "analytics.maxFileBytes: expected a whole number"},
        {R"({"analytics": {"firebase": {"dependencyStatus": "Sometimes"}}})", "analytics.firebase.dependencyStatus"},
        {R"({"houseAds": {"installedPackages": ["a", 3]}})", "houseAds.installedPackages[1]: expected a text"},
        {R"({"device": {"memoryMB": -5}})", "device.memoryMB: expected a whole number"},
        {R"({"tiltSource": "sideways"})",
         R"(tiltSource: expected "auto", "keys", "wheel" or "device", got "sideways")"},
        {R"({"ads": {"live": {"ADMOB_APP_ID": 7}}})", "ads.live.ADMOB_APP_ID: expected a text"},
        {R"({"links": {"storePage": null}})", "links.storePage: expected a text, got null"},
        {R"({"adNetwork": {"seed": -3}})", "adNetwork.seed: expected a whole number"},
        {R"({"colour": "red"})", "colour: unknown key"},
    };
    for (const auto& [settings, message] : cases) {
        const auto config = data.Write("bad.json", settings);
        const Result r = RunGame(common() + "--config '" + config.string() + "' --scene Splash --until 1");
        EXPECT_EQ(r.status, 2) << settings << ": " << r.output;
        // Path, colon and field are searched as one text, so a message that names the field
        // without its file does not pass.
        EXPECT_NE(r.output.find(config.string() + ": " + message), std::string::npos) << settings << ": " << r.output;
    }
}

TEST_F(CommandLine, ABadShippedSettingIsBlamedOnTheShippedFile) {
    testing_support::TempDir content;
    content.Write("build.json", R"({"scenes": ["Splash"]})");
    content.Write("scenes/Splash.json", R"({"objects": []})");
    // The fault sits in the shipped file while the one given with --config is valid: good settings
    // on top do not hide a bad shipped value, and the message has to tell the two files apart.
    const auto shipped = content.Write("settings.json", R"({"device": {"offline": "no"}})");
    const auto config = data.Write("good.json", R"({"device": {"memoryMB": 2048}})");
    const Result r = RunGame("--headless --data-dir '" + data.path().string() + "' --content-dir '" +
                             content.path().string() + "' --config '" + config.string() + "' --until 1");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(shipped.string() + ": device.offline: expected true or false"), std::string::npos)
        << r.output;
}

TEST_F(CommandLine, SecretsOfBadSettingsStayOutOfTheMessage) {
    // The secret is wrapped in a list or an object, the wrong type for a text field, so the
    // refusal concerns the very value that holds it. The message may name the field but not print
    // its contents.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"houseAds": {"documentPassPhrase": ["phrase-0123"]}})", "houseAds.documentPassPhrase"},
        {R"({"analytics": {"gameAnalytics": {"secretKey": {"k": "phrase-0123"}}}})",
         "analytics.gameAnalytics.secretKey"},
    };
    for (const auto& [settings, field] : cases) {
        const auto config = data.Write("bad.json", settings);
        const Result r = RunGame(common() + "--config '" + config.string() + "' --scene Splash --until 1");
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(field), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("phrase-0123"), std::string::npos) << r.output;
    }
}

// The shipped settings pass the start-up check, also when given again as the settings file.
TEST_F(CommandLine, TheShippedSettingsLoadClean) {
    const auto shipped = testing_support::RepoContent() / "settings.json";
    const Result r = RunGame(common() + "--config '" + shipped.string() + "' --scene Splash --until 1 --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    // Status 0 alone would miss an error that was logged without ending the run.
    EXPECT_TRUE(testing_support::ReportIn(r.output)["log_errors"].empty()) << r.output;
}

// Seeds are the store's starting state: the run sees them, the report lists only what the run changed,
// and each value keeps the type it reads as.
TEST_F(CommandLine, PrefSeedsAreTheStartingStoreAndKeepTheirTypes) {
    // The tap at 0.5 has to come before --until 1, so that the pause event is in the report.
    const auto script = data.Write("pause.inputs", "0.5 tap Pause\n");
    const Result r = RunGame(common() + "--level 1 --inputs '" + script.string() +
                             "' --until 1 --report - --pref Coins=90000 --pref Speed=1.5 --pref Name=\"Rider 1\"");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json report = testing_support::ReportIn(r.output);
    EXPECT_EQ(report["coins_delta"], 0) << "the seed is the starting balance";
    EXPECT_FALSE(report["keys_changed"].contains("Coins"));
    EXPECT_EQ(report["scenes"], (nlohmann::json{"GamePlayScene"}));
    // No --bike is given, so the level starts with bike 0.
    EXPECT_EQ(report["started"], (nlohmann::json::parse(R"([{"level": 1, "bike": 0}])")));
    EXPECT_EQ(report["links_opened"], nlohmann::json::array());
    EXPECT_EQ(report["shares"], nlohmann::json::array());
    EXPECT_NE(std::find(report["events"].begin(), report["events"].end(), "Paused_LV_01_CP_00"), report["events"].end())
        << "the tap by name pressed the pause button";

    // The text is split at the first "=", so Sum keeps "1=2". A whole number becomes an int and
    // one with a decimal point a float; 99999999999, past the int limit of 2147483647, becomes a
    // float too. Quotes force a text and are dropped, so "12" is stored as text, not as the number
    // 12. Nothing after the "=" gives an empty text.
    const struct {
        const char* text;
        app::PrefSeed seed;
    } seeds[] = {{"Coins=90000", {"Coins", 90000}},
                 {"Speed=1.5", {"Speed", 1.5f}},
                 {"Name=Rider 1", {"Name", std::string("Rider 1")}},
                 {"Code=\"12\"", {"Code", std::string("12")}},
                 {"Empty=", {"Empty", std::string()}},
                 {"Sum=1=2", {"Sum", std::string("1=2")}},
                 {"Big=99999999999", {"Big", 99999999999.0f}}};
    for (const auto& c : seeds) EXPECT_EQ(app::ParsePrefSeed(c.text), c.seed) << c.text;
}

}  // namespace
