#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Sqlite.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::Unwritable;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::vector<fs::path> movedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

void writeGarbage(const fs::path& file) {
    std::mt19937 random(7);
    std::string bytes(3 * 4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    writeBytes(file, bytes);
}

void writeTruncatedStore(const fs::path& file) {
    {
        KeyValueStore store(file);
        for (int number = 0; number < 200; ++number) {
            store.SetString("key" + std::to_string(number), std::string(100, 'x'));
        }
    }
    fs::resize_file(file, fs::file_size(file) / 2);
}

void writeForeignDatabase(const fs::path& file) {
    sqlite::Database other(file);
    other.execute("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
}

struct DamagedFile {
    const char* name;
    std::function<void(const fs::path&)> write;
};

void PrintTo(const DamagedFile& damage, std::ostream* out) { *out << damage.name; }

class KeyValueStoreUnusableFileTest : public testing::TestWithParam<DamagedFile> {};

TEST_P(KeyValueStoreUnusableFileTest, IsMovedAsideWithAWarningAndTheStoreStartsEmpty) {
    const TempDir folder;
    const fs::path file = folder.path() / "prefs.db";
    GetParam().write(file);
    const std::string original = readBytes(file);
    {
        const LogCapture log;
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("key0"));
        EXPECT_THAT(log.text(), StartsWith("warning: Saved progress " + file.string() + " is unusable"));
        store.SetInt("Coins", 10);
    }
    const std::vector<fs::path> aside = movedAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_THAT(aside[0].filename().string(), testing::MatchesRegex(R"(prefs\.db\.corrupt-[0-9]{8}T[0-9]{6}Z)"));
    EXPECT_EQ(readBytes(aside[0]), original);

    const LogCapture log;
    EXPECT_EQ(KeyValueStore(file).GetInt("Coins"), 10);
    EXPECT_EQ(log.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Damaged, KeyValueStoreUnusableFileTest,
                         testing::Values(DamagedFile{"Garbage", writeGarbage},
                                         DamagedFile{"TruncatedStore", writeTruncatedStore},
                                         DamagedFile{"ForeignDatabase", writeForeignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

// A process killed while creating the file can leave it empty; that is a new store, not damage.
TEST(KeyValueStoreRecoveryTest, EmptyFileIsANewStore) {
    const TempDir folder;
    const fs::path file = folder.path() / "prefs.db";
    writeBytes(file, "");
    const LogCapture log;
    KeyValueStore(file).SetInt("Coins", 1);
    EXPECT_EQ(KeyValueStore(file).GetInt("Coins"), 1);
    EXPECT_EQ(log.text(), "");
    EXPECT_TRUE(movedAside(folder.path()).empty());
}

TEST(KeyValueStoreRecoveryTest, MissingFolderIsCreated) {
    const TempDir folder;
    const fs::path file = folder.path() / "data" / "stuntbike" / "prefs.db";
    KeyValueStore(file).SetInt("Coins", 1);
    EXPECT_EQ(KeyValueStore(file).GetInt("Coins"), 1);
}

void expectStoreErrorNaming(const fs::path& file, const fs::path& folder) {
    try {
        const KeyValueStore store(file);
        ADD_FAILURE() << "opened a store in " << folder;
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), HasSubstr(folder.string()));
    }
}

TEST(KeyValueStoreRecoveryTest, FolderInsideARegularFileThrowsStoreErrorNamingIt) {
    const TempDir folder;
    writeBytes(folder.path() / "file", "not a folder");
    const fs::path data = folder.path() / "file" / "data";
    expectStoreErrorNaming(data / "prefs.db", data);
}

TEST(KeyValueStoreRecoveryTest, ReadOnlyFolderThrowsStoreErrorNamingIt) {
    const TempDir folder;
    const fs::path data = folder.path() / "data";
    fs::create_directory(data);
    const Unwritable readOnly(data);
    if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a folder unwritable";
    expectStoreErrorNaming(data / "prefs.db", data);
}

// Progress that cannot be saved is found out when the game starts, not after a level played for nothing.
TEST(KeyValueStoreRecoveryTest, ReadOnlyFileThrowsStoreErrorNamingIt) {
    const TempDir folder;
    const fs::path file = folder.path() / "prefs.db";
    KeyValueStore(file).SetInt("Coins", 100);
    const Unwritable readOnly(file);
    if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a file unwritable";
    expectStoreErrorNaming(file, file);
}

TEST(KeyValueStoreRecoveryTest, ALinkToNothingIsRefusedAndNothingClaimsToHaveMoved) {
    const TempDir folder;
    const fs::path file = folder.path() / "prefs.db";
    fs::create_symlink(folder.path() / "unmounted" / "prefs.db", file);
    const LogCapture log;
    try {
        const KeyValueStore store(file);
        ADD_FAILURE() << "opened a store through a link to nothing";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), HasSubstr("links to " + (folder.path() / "unmounted" / "prefs.db").string()));
    }
    EXPECT_THAT(log.text(), testing::Not(HasSubstr("moved")));
    EXPECT_TRUE(movedAside(folder.path()).empty());
    EXPECT_TRUE(fs::is_symlink(file)) << "the link is left as it was";
}

}  // namespace
}  // namespace engine
