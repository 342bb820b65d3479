/*
 * Runs the built game as a separate process and checks its text: the help page, and where ad lines
 * go with and without --verbose. The help test needs just the printed output, while the console
 * test also reads the log file once the program has ended, from a data folder made for that run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

TEST(Help, NamesEachPlaceholderOnceTheKeysTheFoldersAndTheExitStatuses) {
    // Fixed base folders make the printed paths the same on any machine: /x/data has to appear as
    // /x/data/stuntbike.
    const testing_support::ScopedEnv config("XDG_CONFIG_HOME", "/x/config"), cache("XDG_CACHE_HOME", "/x/cache"),
        data("XDG_DATA_HOME", "/x/data");
    const auto r = testing_support::RunProgram(STUNTBIKE_BINARY, "--help");
    ASSERT_EQ(r.status, 0) << r.output;
    // A text such as FILE:FILE would mean that an option's placeholder was printed twice.
    for (const char* doubled : {"FILE:FILE", "DIR:DIR", "N:N", "SECONDS:SECONDS", "B:N"})
        EXPECT_EQ(r.output.find(doubled), std::string::npos) << doubled << "\n" << r.output;
    for (const char* said : {"/x/data/stuntbike", "/x/config/stuntbike/settings.json", "/x/cache/stuntbike", "Ctrl+Q",
                             "Up / W throttle", "right trigger throttle", "Exit status: 0"})
        EXPECT_NE(r.output.find(said), std::string::npos) << said << "\n" << r.output;
}

// The menu scene sends ad events from its first seconds.
TEST(ConsoleLog, AdEventsReachTheConsoleOnlyWhenVerboseAndTheLogFileAlways) {
    for (const bool verbose : {false, true}) {
        testing_support::TempDir data;
        const auto r = testing_support::RunProgram(
            STUNTBIKE_BINARY, "--headless --scene MainMenu --until 2 --data-dir '" + data.path().string() +
                                  "' --content-dir '" + testing_support::RepoContent().string() + "'" +
                                  (verbose ? " --verbose" : ""));
        ASSERT_EQ(r.status, 0) << r.output;
        // The prefix must be found exactly when verbose is set; the log file below must hold it in
        // both passes.
        EXPECT_EQ(r.output.find("QZ >> ") != std::string::npos, verbose) << r.output;
        std::ifstream log(data.path() / "stuntbike.log");
        std::stringstream text;
        text << log.rdbuf();
        EXPECT_NE(text.str().find("QZ >> "), std::string::npos) << "verbose " << verbose;
    }
}

}  // namespace
