// The program from a fresh install, tapped through as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

using testing_support::TempDir;

// Runs the real program as a separate process on the given folder, feeds it a timed input script
// and returns the JSON report it prints. `until` is the running time in seconds and has to lie
// beyond the last scripted tap.
nlohmann::json RunFresh(const TempDir& data, const std::string& inputs, double until) {
    const auto script = data.Write("walk.inputs", inputs);
    const auto result = testing_support::RunProgram(
        STUNTBIKE_BINARY, "--headless --data-dir '" + data.path().string() + "' --inputs '" + script.string() +
                              "' --until " + std::to_string(until) + " --report -");
    // An EXPECT, so a bad exit status is recorded with the program's output and the report is
    // still read.
    EXPECT_EQ(result.status, 0) << result.output;
    return testing_support::ReportIn(result.output);
}

constexpr const char* kAccept =
    "1.0 tap SplashCanvas/PrivacyPanel/Card/Accept\n"
    "7.5 tap MenuCanvas/Screens/WeeklyRewardPanel/Close\n";

TEST(PlayerWalk, FromTheSplashThroughTheGarageIntoLevelOne) {
    TempDir data;
    const nlohmann::json report = RunFresh(data,
                                           std::string(kAccept) +
                                               "8.0 tap MenuCanvas/Screens/MainPanelRoot/MainPanel/Garage\n"
                                               "9.0 tap MenuCanvas/Screens/GaragePanel/Ride\n"
                                               "10.0 tap MenuCanvas/Screens/ModeSelection/Career\n"
                                               "11.0 tap MenuCanvas/Screens/LevelSelection/Level1\n",
                                           20);
    // Compares the whole list, so an extra, missing or reordered scene fails.
    EXPECT_EQ(report["scenes"], (nlohmann::json{"Splash", "MainMenu", "GamePlayScene"}));
    const auto& events = report["events"];
    EXPECT_NE(std::find(events.begin(), events.end(), "Started_LV_01"), events.end()) << events.dump();
    EXPECT_EQ(report["log_errors"], nlohmann::json::array());
}

// With no input at all, 20 seconds must not carry the game past the splash, although the walk
// above reaches a level in that time.
TEST(PlayerWalk, WithoutConsentTheGameStaysOnTheSplash) {
    TempDir data;
    EXPECT_EQ(RunFresh(data, "", 20)["scenes"], (nlohmann::json{"Splash"}));
}

TEST(PlayerWalk, TheFeedbackButtonOpensTheFeedbackMail) {
    TempDir data;
    // One second is left after the tap for the link to be opened and reported.
    const nlohmann::json report = RunFresh(data, std::string(kAccept) + "8.0 tap Feedback\n", 9);
    // Exactly one link, with the spaces of the message percent-encoded as %20.
    EXPECT_EQ(report["links_opened"],
              (nlohmann::json{
                  "mailto:feedback@stuntbike.example?subject=feedback&body=please%20type%20your%20message%20here"}));
}

}  // namespace
