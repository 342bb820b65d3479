/*
 * Runs the game twice on the menu scene, without and with --verbose, and looks for the same ad
 * prefix in the console output and in the log file the run leaves behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

// The menu scene sends ad events from its first seconds.
TEST(ConsoleLog, AdEventsReachTheConsoleOnlyWhenVerboseAndTheLogFileAlways) {
    for (const bool verbose : {false, true}) {
        // A new folder for each pass keeps the first run's log from satisfying the second check.
        testing_support::TempDir data;
        const auto r = testing_support::RunProgram(
            STUNTBIKE_BINARY, "--headless --scene MainMenu --until 2 --data-dir '" + data.path().string() +
                                  "' --content-dir '" + testing_support::RepoContent().string() + "'" +
                                  (verbose ? " --verbose" : ""));
        ASSERT_EQ(r.status, 0) << r.output;
        // Comparing with the flag tests both directions: absent without --verbose, present with
        // it.
        EXPECT_EQ(r.output.find("QZ >> ") != std::string::npos, verbose) << r.output;
        std::ifstream log(data.path() / "stuntbike.log");
        std::stringstream text;
        text << log.rdbuf();
        EXPECT_NE(text.str().find("QZ >> "), std::string::npos) << "verbose " << verbose;
    }
}

}  // namespace
