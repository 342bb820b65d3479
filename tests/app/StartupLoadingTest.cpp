#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

// A headless level run never downloads, so it must not pay for loading the download library at start-up.
TEST(StartupLoading, AHeadlessLevelRunLoadsNoDownloadLibrary) {
    testing_support::TempDir data;
    const testing_support::ScopedEnv loaderLog("LD_DEBUG", "files");
    const auto r = testing_support::RunProgram(STUNTBIKE_BINARY, "--headless --level 1 --until 1 --data-dir '" +
                                                                     data.path().string() + "' --content-dir '" +
                                                                     testing_support::RepoContent().string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_NE(r.output.find("file=libstdc++"), std::string::npos) << "the loader log is missing:\n" << r.output;
    EXPECT_EQ(r.output.find("file=libcurl"), std::string::npos) << "libcurl was loaded";
}

}  // namespace
