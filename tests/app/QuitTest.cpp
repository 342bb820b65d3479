/*
 * Runs the game headless with scripted taps and checks that quitting from the pause panel or the
 * main menu goes through a confirmation. The taps come at fixed times and a run stops at 6 seconds
 * at the latest, so the reported sim_seconds shows whether a tap ended the game or it ran on to
 * the limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

// Taps must come before the 6 second limit to have an effect.
testing_support::ProgramResult Play(const testing_support::TempDir& data, const std::string& script,
                                    const std::string& start = "--level 1") {
    const auto inputs = data.Write("quit.inputs", script);
    return testing_support::RunProgram(STUNTBIKE_BINARY, "--headless " + start + " --data-dir '" +
                                                             data.path().string() + "' --content-dir '" +
                                                             testing_support::RepoContent().string() + "' --inputs '" +
                                                             inputs.string() + "' --until 6 --report -");
}

TEST(Quit, ThePausePanelAsksOnceAndStayGoesBackToIt) {
    testing_support::TempDir data;
    const std::string ask = "0.5 key P\n1.0 tap Panels/PausePanel/Card/Quit\n";
    const auto stayed =
        Play(data, ask + "1.5 tap Panels/PausePanel/QuitConfirm/Card/Stay\n2.0 tap Panels/PausePanel/Card/Resume\n");
    ASSERT_EQ(stayed.status, 0) << stayed.output;
    // Reaching 6.0 shows that neither the Quit tap at 1.0 nor Stay at 1.5 ended the run.
    EXPECT_NEAR(testing_support::ReportIn(stayed.output)["sim_seconds"].get<double>(), 6.0, 0.05);

    const auto quit = Play(data, ask + "1.5 tap Panels/PausePanel/QuitConfirm/Card/Quit\n");
    ASSERT_EQ(quit.status, 0) << quit.output;
    const auto report = testing_support::ReportIn(quit.output);
    EXPECT_NEAR(report["sim_seconds"].get<double>(), 1.5, 0.05) << "the confirmation ends the game";
    EXPECT_EQ(report["outcome"], "quit");
}

TEST(Quit, TheMainMenuAsksAndTheConfirmationEndsTheGame) {
    testing_support::TempDir data;
    const auto quit = Play(data,
                           "4.5 tap MenuCanvas/Screens/WeeklyRewardPanel/Close\n"
                           "5.0 tap MenuCanvas/Screens/MainPanelRoot/MainPanel/Quit\n"
                           "5.5 tap MenuCanvas/Screens/QuitPanel/Card/Quit\n",
                           "--scene MainMenu");
    ASSERT_EQ(quit.status, 0) << quit.output;
    const auto report = testing_support::ReportIn(quit.output);
    // The confirming tap comes at 5.5, so the tolerance of 0.05 tells this end apart from both the
    // first Quit at 5.0 and the limit at 6.
    EXPECT_NEAR(report["sim_seconds"].get<double>(), 5.5, 0.05) << "the confirmation ends the game";
    EXPECT_EQ(report["outcome"], "quit");
}

}  // namespace
