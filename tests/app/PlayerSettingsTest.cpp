/*
 * Runs the game binary headless with scripted input and checks how control changes are stored in
 * settings.json, read back and refused. Each Play is a new process, so what one run leaves for the
 * next passes through the fixture's two temporary folders. The tests read or write the settings
 * file directly, and judge driving by the clock in the run's report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

// Runs of the game with their own config folder, as a player's home would have, on level 3 (level 1's
// first lesson stops the bike until its button is pressed).
class PlayerSettings : public ::testing::Test {
protected:
    // The config folder is not on the command line: the child process takes it from
    // XDG_CONFIG_HOME, which the config member sets.
    testing_support::ProgramResult Play(const std::string& script, const std::string& until) {
        const auto inputs = data.Write("run.inputs", script);
        return testing_support::RunProgram(
            STUNTBIKE_BINARY, "--headless --level 3 --data-dir '" + data.path().string() + "' --content-dir '" +
                                  testing_support::RepoContent().string() + "' --inputs '" + inputs.string() +
                                  "' --until " + until + " --report -");
    }
    std::filesystem::path file() const { return home.path() / "stuntbike" / "settings.json"; }
    // A file that cannot be opened gives an empty string, which the JSON parser then rejects with
    // an exception, so a missing file fails the test.
    std::string Saved() const {
        std::ifstream in(file());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The order matters: config reads home's path when it is built, so home has to be declared
    // first.
    testing_support::TempDir home, data;
    testing_support::ScopedEnv config{"XDG_CONFIG_HOME", home.path().string()};
};

// The pause panel's CONTROLS button, then the throttle's first keyboard slot (reference screen pixels).
constexpr const char* kRebindThrottle = "0.5 key P\n1.0 tap 640 540\n1.5 tap 580 265\n";

TEST_F(PlayerSettings, ARebindIsSavedAloneAndActsOnTheNextStart) {
    const auto rebind = Play(std::string(kRebindThrottle) + "2.0 key X\n", "3");
    ASSERT_EQ(rebind.status, 0) << rebind.output;
    // Comparing parsed values ignores spacing and key order, yet one extra setting fails. X
    // replaces the first slot and W stays in the second.
    EXPECT_EQ(nlohmann::json::parse(Saved()),
              nlohmann::json::parse(R"({"controls": {"keys": {"throttle": ["X", "W"]}}})"))
        << "only what the player changed";

    const auto withX = Play("0.5 key X down\n3.0 key X up\n", "3");
    ASSERT_EQ(withX.status, 0) << withX.output;
    EXPECT_GT(testing_support::ReportIn(withX.output)["clock"].get<double>(), 2.0) << "X drives now";
    const auto withUp = Play("0.5 throttle down\n3.0 throttle up\n", "3");
    EXPECT_EQ(testing_support::ReportIn(withUp.output).value("clock", 0.0), 0.0) << "Up no longer does";
}

TEST_F(PlayerSettings, ResettingTheControlsLeavesNothingOfThemInTheFile) {
    // Saves a rebind first, so that the reset in the next run has something to remove.
    ASSERT_EQ(Play(std::string(kRebindThrottle) + "2.0 key X\n", "2.5").status, 0);
    // DEFAULTS on the controls screen.
    ASSERT_EQ(Play("0.5 key P\n1.0 tap 640 540\n1.5 tap 490 645\n", "2").status, 0);
    EXPECT_EQ(nlohmann::json::parse(Saved()), nlohmann::json::object());
}

TEST_F(PlayerSettings, ABadFileEndsTheStartNamingItAndKeepsIt) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c :
         {Case{"{\"controls\": {\"keys\": {\"throttle\": [\"Pad A\"]}}}", "expected keyboard key names"},
          Case{"{\"controls\": {\"keys\": {\"throttle\": [\"NoSuchKey\"]}}}", "expected keyboard key names"},
          Case{"{\"window\": {\"width\": 0}}", "window.width"}, Case{"{ not json", "not valid JSON"}}) {
        std::filesystem::create_directories(file().parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Play starts the game. Opening it also drops the previous case's text.
        std::ofstream(file()) << c.text;
        const auto r = Play("0.5 throttle down\n", "1");
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_NE(r.output.find(file().string()), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        // Compares raw text, so even a rewrite with the same meaning would fail.
        EXPECT_EQ(Saved(), c.text) << "the player's file is left as it was";
    }
}

}  // namespace
