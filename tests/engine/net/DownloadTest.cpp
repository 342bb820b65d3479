#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "LoopbackHttpServer.h"
#include "engine/core/Application.h"
#include "engine/net/Download.h"
#include "support/TestApp.h"

namespace {

using engine::net::Download;
using engine::net::DownloadLimits;
using testing_support::LoopbackHttpServer;

// Steps frames (as the game would) until the download is handed over, for at most ten seconds.
bool StepUntilDone(engine::Application& app, const Download& download) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!download.done() && std::chrono::steady_clock::now() < deadline) {
        app.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return download.done();
}

DownloadLimits QuickLimits() {
    DownloadLimits limits;
    limits.connectTimeoutSeconds = 2;
    limits.timeoutSeconds = 2;
    limits.maxBytes = 1000;
    return limits;
}

struct TransferCase {
    const char* name;
    LoopbackHttpServer::Response response;
    bool ok;
    std::string errorPart;  // part of the error text when it fails
};

void PrintTo(const TransferCase& c, std::ostream* out) { *out << c.name; }

class TransferTest : public testing::TestWithParam<TransferCase> {};

TEST_P(TransferTest, AnswersAsTheServerDid) {
    testing_support::TestApp app;
    LoopbackHttpServer server;
    server.Serve("/file", GetParam().response);
    server.Serve("/elsewhere", "moved here");

    const Download download = Download::Get(server.Url("/file"), QuickLimits());
    ASSERT_TRUE(StepUntilDone(*app, download));
    const auto& result = download.result();
    EXPECT_EQ(result.ok, GetParam().ok) << result.error;
    if (GetParam().ok) {
        EXPECT_TRUE(result.error.empty());
        const std::string expected = GetParam().response.status == 200 ? GetParam().response.body : "moved here";
        EXPECT_EQ(result.text(), expected);
    } else {
        EXPECT_NE(result.error.find(GetParam().errorPart), std::string::npos) << result.error;
        EXPECT_TRUE(result.body.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, TransferTest,
    testing::Values(
        TransferCase{"Ok", {200, "picture bytes", {}, true, 0}, true, ""},
        TransferCase{"EmptyBody", {200, "", {}, true, 0}, true, ""},
        TransferCase{"Missing", {404, "nothing here", {}, true, 0}, false, "404"},
        TransferCase{"ServerError", {500, "", {}, true, 0}, false, "500"},
        TransferCase{"LargerThanTheLimit", {200, std::string(1001, 'x'), {}, true, 0}, false, "larger than 1000 bytes"},
        TransferCase{"LargerThanTheLimitWithoutLength",
                     {200, std::string(5000, 'x'), {}, false, 0},
                     false,
                     "larger than 1000 bytes"},
        TransferCase{"ExactlyTheLimit", {200, std::string(1000, 'x'), {}, true, 0}, true, ""},
        TransferCase{"RedirectToHttp", {302, "", {{"Location", "/elsewhere"}}, true, 0}, true, ""},
        TransferCase{"RedirectToAFile", {302, "", {{"Location", "file:///etc/hostname"}}, true, 0}, false, ""},
        TransferCase{"StallsPastTheTimeout", {200, "late", {}, true, 4.0}, false, "timed out"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DownloadTest, RefusesAddressesThatAreNotHttpWithoutATransfer) {
    testing_support::TestApp app;
    for (const char* address : {"", "file:///etc/passwd", "ftp://127.0.0.1/x", "/relative/path", "javascript:x"}) {
        const Download download = Download::Get(address);
        ASSERT_TRUE(StepUntilDone(*app, download)) << address;
        EXPECT_FALSE(download.result().ok) << address;
        EXPECT_EQ(download.result().error, "only http and https addresses are downloaded") << address;
    }
}

TEST(DownloadTest, AClosedPortFails) {
    testing_support::TestApp app;
    std::string address;
    {
        LoopbackHttpServer gone;
        address = gone.Url("/file");
    }
    const Download download = Download::Get(address, QuickLimits());
    ASSERT_TRUE(StepUntilDone(*app, download));
    EXPECT_FALSE(download.result().ok);
    EXPECT_FALSE(download.result().error.empty());
}

TEST(DownloadTest, TheResultArrivesOnlyWithAFrame) {
    testing_support::TestApp app;
    LoopbackHttpServer server;
    server.Serve("/file", "bytes");
    const Download download = Download::Get(server.Url("/file"));
    // Wait until the download thread has posted the result for the main thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (app->mainThread().pendingCount() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GT(app->mainThread().pendingCount(), 0u) << "the transfer never finished";
    EXPECT_FALSE(download.done()) << "handed over outside the main thread's frame";
    ASSERT_TRUE(StepUntilDone(*app, download));
    EXPECT_EQ(download.result().text(), "bytes");
}

TEST(DownloadTest, SeveralTransfersRunSideBySide) {
    testing_support::TestApp app;
    LoopbackHttpServer server;
    for (int i = 0; i < 5; ++i) server.Serve("/file" + std::to_string(i), "body " + std::to_string(i));
    std::vector<Download> downloads;
    for (int i = 0; i < 5; ++i) downloads.push_back(Download::Get(server.Url("/file" + std::to_string(i))));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(StepUntilDone(*app, downloads[static_cast<std::size_t>(i)]));
        EXPECT_EQ(downloads[static_cast<std::size_t>(i)].result().text(), "body " + std::to_string(i));
    }
}

TEST(DownloadTest, LimitsComeFromTheSettings) {
    engine::AppOptions options;
    testing_support::TempDir content, data;
    options.contentDir = content.path();
    options.dataDir = data.path();
    options.settings = {{"downloads", {{"maxBytes", 10}, {"timeoutSeconds", 3}}}};
    engine::Application app(options);
    const DownloadLimits limits = engine::net::DownloadSettings::Current().limits;
    EXPECT_EQ(limits.maxBytes, 10u);
    EXPECT_EQ(limits.timeoutSeconds, 3.0);
    EXPECT_EQ(limits.connectTimeoutSeconds, DownloadLimits{}.connectTimeoutSeconds);

    LoopbackHttpServer server;
    server.Serve("/file", "eleven bytes");
    const Download download = Download::Get(server.Url("/file"));
    ASSERT_TRUE(StepUntilDone(app, download));
    EXPECT_EQ(download.result().error, "larger than 10 bytes");
}

TEST(DownloadTest, AnApplicationEndingMidTransferDoesNotWaitForIt) {
    LoopbackHttpServer server;
    server.Serve("/slow", {200, "late", {}, true, 5.0});
    const auto start = std::chrono::steady_clock::now();
    {
        testing_support::TestApp app;
        const Download download = Download::Get(server.Url("/slow"));
        app->Step(1.0 / 60.0);
        EXPECT_FALSE(download.done());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

// A site without a server answers from a folder of the content.
class StandInSiteTest : public testing::Test {
protected:
    StandInSiteTest() {
        Write("sites/example/pictures/one.png", "picture one");
        Write("sites/example/big.bin", std::string(2000, 'x'));
        Write("secret.txt", "outside the site");
        engine::AppOptions options;
        options.contentDir = content_.path();
        options.dataDir = data_.path();
        options.settings = {
            {"downloads", {{"maxBytes", 1000}, {"standInSites", {{"https://cdn.example/", "sites/example"}}}}}};
        app_ = std::make_unique<engine::Application>(options);
    }
    void Write(const std::string& path, const std::string& bytes) {
        const auto file = content_.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    engine::net::DownloadResult Fetch(const std::string& address) {
        const Download download = Download::Get(address);
        EXPECT_FALSE(download.done()) << "handed over before a frame";
        EXPECT_TRUE(StepUntilDone(*app_, download));
        return download.result();
    }

    testing_support::TempDir content_, data_;
    std::unique_ptr<engine::Application> app_;
};

TEST_F(StandInSiteTest, ServesTheFilesOfItsFolder) {
    for (const char* address : {"https://cdn.example/pictures/one.png", "HTTPS://CDN.Example/pictures/one.png?dl=1",
                                "https://cdn.example/pictures/one.png#top"}) {
        const auto result = Fetch(address);
        EXPECT_TRUE(result.ok) << address << ": " << result.error;
        EXPECT_EQ(result.httpStatus, 200) << address;
        EXPECT_EQ(result.text(), "picture one") << address;
    }
}

TEST_F(StandInSiteTest, RefusesWhatIsNotAPlainFileOfTheSite) {
    const struct {
        const char* address;
        long status;
    } cases[] = {
        {"https://cdn.example/pictures/two.png", 404},
        {"https://cdn.example/pictures", 404},
        {"https://cdn.example/", 404},
        {"https://cdn.example/pictures/", 400},
        {"https://cdn.example/../../secret.txt", 400},
        {"https://cdn.example/pictures/%2e%2e/%2e%2e/secret.txt", 400},
        {"https://cdn.example//etc/hostname", 400},
        {"https://cdn.example/pictures/./one.png", 400},
        {"https://cdn.example/pictures\\..\\one.png", 400},
        {"https://cdn.example/big.bin", 200},
    };
    for (const auto& c : cases) {
        const auto result = Fetch(c.address);
        EXPECT_FALSE(result.ok) << c.address;
        EXPECT_EQ(result.httpStatus, c.status) << c.address;
        EXPECT_TRUE(result.body.empty()) << c.address;
    }
    EXPECT_EQ(Fetch("https://cdn.example/big.bin").error, "larger than 1000 bytes");
}

TEST_F(StandInSiteTest, OtherSitesAreStillFetched) {
    LoopbackHttpServer server;
    server.Serve("/pictures/one.png", "from the server");
    const auto result = Fetch(server.Url("/pictures/one.png"));
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.text(), "from the server");
}

}  // namespace
