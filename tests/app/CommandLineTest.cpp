#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

using Result = testing_support::ProgramResult;

Result RunGame(const std::string& arguments) { return testing_support::RunProgram(STUNTBIKE_BINARY, arguments); }

class CommandLine : public ::testing::Test {
protected:
    std::string common() const {
        return "--headless --data-dir '" + data.path().string() + "' --content-dir '" +
               testing_support::RepoContent().string() + "' ";
    }
    testing_support::TempDir data;
};

TEST_F(CommandLine, AHeadlessRunReportsItself) {
    const Result r = RunGame(common() + "--scene Splash --until 3 --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto start = r.output.find('{');
    ASSERT_NE(start, std::string::npos) << r.output;
    const auto report = nlohmann::json::parse(r.output.substr(start, r.output.rfind('}') - start + 1));
    EXPECT_EQ(report["scene"], "Splash");
    EXPECT_EQ(report["frames"], 180);
    EXPECT_NEAR(report["sim_seconds"].get<double>(), 3.0, 1e-6);
    EXPECT_TRUE(report["keys_changed"].is_object());
    EXPECT_TRUE(report["log_errors"].empty());
    EXPECT_TRUE(report.contains("wall_seconds"));
}

TEST_F(CommandLine, UntilEndStopsWhenTheScriptHasPlayed) {
    const auto script = data.Write("short.inputs", "# hold the throttle for a second\n0.2 throttle down\n1.0 throttle up\n");
    const Result r = RunGame(common() + "--scene Splash --inputs '" + script.string() + "' --until end --report -");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto start = r.output.find('{');
    const auto report = nlohmann::json::parse(r.output.substr(start, r.output.rfind('}') - start + 1));
    EXPECT_NEAR(report["sim_seconds"].get<double>(), 1.0, 0.05);
}

struct BadRun {
    const char* what;
    std::string arguments;
    int status;
    const char* message;
};

TEST_F(CommandLine, BadInputEndsWithAReasonAndAStatus) {
    testing_support::TempDir brokenContent;
    brokenContent.Write("build.json", R"({"scenes": ["Splash"]})");
    brokenContent.Write("scenes/Splash.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    const auto badScript = data.Write("bad.inputs", "0.5 throttle down\n1.0 jmup\n");
    const std::string plain = "--headless --data-dir '" + data.path().string() + "' ";
    const BadRun cases[] = {
        {"unknown option", common() + "--bogus", 2, "--bogus"},
        {"bad seconds", common() + "--until soon", 2, "--until: expected \"finish\", \"crash\", \"end\" or a number of seconds greater than 0"},
        {"unknown scene", common() + "--scene Nowhere", 2, "no scene named \"Nowhere\""},
        {"bad content", plain + "--content-dir '" + brokenContent.path().string() + "'", 2,
         "scenes/Splash.json: A: Nope: unknown component type"},
        {"bad input script", common() + "--inputs '" + badScript.string() + "' --until end", 2, "line 2"},
        {"end without a script", common() + "--until end", 2, "--until end needs --inputs"},
        {"missing settings file", common() + "--config /nonexistent/settings.json", 2, "--config"},
        {"unusable data folder", "--headless --data-dir /dev/null/data --until 1", 1, "/dev/null/data"},
    };
    for (const auto& c : cases) {
        const Result r = RunGame(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << ": " << r.output;
    }
}

}  // namespace
