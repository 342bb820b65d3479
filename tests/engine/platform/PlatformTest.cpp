#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Links.h"
#include "engine/platform/Process.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/SystemInfo.h"
#include "support/TestApp.h"

namespace engine::test {
namespace {

TEST(SystemMemory, ReadsMemTotalInMegabytes) {
    struct Case {
        const char* text;
        std::optional<int> megabytes;
    };
    const Case cases[] = {
        {"MemTotal:       24680064 kB\nMemFree:  100 kB\n", 24101},
        {"MemFree: 5 kB\nMemTotal: 1048576 kB\n", 1024},
        {"MemTotal: 1049600 kB\n", 1025},
        {"MemFree: 5 kB\n", std::nullopt},
        {"MemTotal: lots\n", std::nullopt},
        {"XMemTotal: 5 kB\n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseMemTotalMegabytes(c.text), c.megabytes) << c.text;
    EXPECT_GT(SystemMemoryMegabytes(), 0);
}

TEST(SystemMemory, SettingStandsInForTheDevice) {
    testing_support::TempDir content;
    AppOptions options;
    options.contentDir = content.path();
    options.dataDir = content.path();
    options.settings = nlohmann::json{{"device", {{"memoryMB", 1024}, {"offline", true}}}};
    Application app(options);
    EXPECT_EQ(SystemMemoryMegabytes(), 1024);
    EXPECT_EQ(InternetReachability(), NetworkReachability::NotReachable);
}

TEST(Links, OnlyWebAndMailLinksAreHandedToTheOpener) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/game", true},
        {"HTTP://example.org", true},
        {"mailto:support@example.org?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"/home/player/.bashrc", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https:", false},
        {"https://example.org/\nsecond line", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableLink(c.url), c.openable) << c.url;
    EXPECT_FALSE(OpenLink("file:///etc/passwd"));
}

TEST(Links, AHeadlessRunRecordsWhatItOpensAndSharesInOrder) {
    testing_support::TestApp app;
    EXPECT_TRUE(OpenLink("https://example.org/game"));
    EXPECT_FALSE(OpenLink("file:///etc/passwd"));
    EXPECT_TRUE(OpenLink("mailto:team@example.org?subject=feedback"));
    ShareText("my best time");
    EXPECT_EQ(LinksOpened(),
              (std::vector<std::string>{"https://example.org/game", "mailto:team@example.org?subject=feedback"}))
        << "a refused link is not recorded";
    EXPECT_EQ(SharesMade(), std::vector<std::string>{"my best time"});
    EXPECT_EQ(ClipboardText(), "my best time");
}

TEST(Process, ArgumentsReachTheProgramUnchangedByAnyShell) {
    EXPECT_EQ(RunAndCapture({"printf", "%s|", "a b", "$(echo no)", ";rm"}), "a b|$(echo no)|;rm|");
    EXPECT_EQ(RunAndCapture({"false"}), std::nullopt);
    EXPECT_EQ(RunAndCapture({"no-such-program-here"}), std::nullopt);
    EXPECT_TRUE(Launch({"true"}));
    EXPECT_FALSE(Launch({"no-such-program-here"}));
}

TEST(Folders, PicturesFolderIsAnAbsolutePath) { EXPECT_TRUE(PicturesFolder().is_absolute()); }

TEST(Folders, WritableMeansTheNearestExistingFolderAcceptsFiles) {
    testing_support::TempDir dir;
    EXPECT_TRUE(IsWritableFolder(dir.path()));
    EXPECT_TRUE(IsWritableFolder(dir.path() / "not" / "yet"));
    const auto file = dir.Write("plain.txt", "x");
    EXPECT_FALSE(IsWritableFolder(file / "below-a-file"));
    if (geteuid() != 0) {  // root writes everywhere
        std::filesystem::create_directory(dir.path() / "locked");
        chmod((dir.path() / "locked").c_str(), 0500);
        EXPECT_FALSE(IsWritableFolder(dir.path() / "locked"));
        chmod((dir.path() / "locked").c_str(), 0700);
    }
}

TEST(Clipboard, CopiedTextReadsBack) {
    CopyToClipboard("share me: https://example.org");
    EXPECT_EQ(ClipboardText(), "share me: https://example.org");
}

TEST(QualitySettings, LevelsAreClampedAndRaiseDetail) {
    testing_support::TestApp app;
    QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    const QualityDetail best = QualitySettings::detail();
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::detail().shadowResolution, 0);
    QualitySettings::SetQualityLevel(2);
    EXPECT_LT(QualitySettings::detail().shadowResolution, best.shadowResolution);
    EXPECT_LT(QualitySettings::detail().particleDensity, best.particleDensity + 1e-6f);
}

}  // namespace
}  // namespace engine::test
