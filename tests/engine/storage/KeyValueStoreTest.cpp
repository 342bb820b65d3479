#include "engine/storage/KeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "StoreTestSupport.h"
#include "engine/storage/Sqlite.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing_support::LogCapture;
using testing_support::TempDir;

class KeyValueStoreTest : public testing::Test {
protected:
    KeyValueStore open() const { return KeyValueStore(file); }

    TempDir folder;
    std::filesystem::path file = folder.path() / "prefs.db";
};

TEST_F(KeyValueStoreTest, AbsentKeysReadTheDefaultOfTheirType) {
    const KeyValueStore store = open();
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_EQ(store.GetInt("Coins"), 0);
    EXPECT_EQ(store.GetInt("Coins", 7), 7);
    EXPECT_EQ(store.GetFloat("setMusicVolume"), 0.0f);
    EXPECT_EQ(store.GetFloat("setMusicVolume", 0.6f), 0.6f);
    EXPECT_EQ(store.GetString("LastRewardTime"), "");
    EXPECT_EQ(store.GetString("LastRewardTime", "never"), "never");
}

TEST_F(KeyValueStoreTest, ReadingAnotherTypeGivesTheDefaultBeforeAndAfterReopening) {
    const auto expectDefaults = [](const KeyValueStore& store) {
        EXPECT_EQ(store.GetInt("text", -1), -1);
        EXPECT_EQ(store.GetFloat("text", -1.0f), -1.0f);
        EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(store.GetString("int", "d"), "d");
        EXPECT_EQ(store.GetInt("float", -1), -1);
        EXPECT_EQ(store.GetString("float", "d"), "d");
        EXPECT_TRUE(store.HasKey("float"));
    };
    {
        KeyValueStore store = open();
        store.SetString("text", "100");
        store.SetInt("int", 1);
        store.SetFloat("float", 1.0f);
        expectDefaults(store);
    }
    expectDefaults(open());
}

TEST_F(KeyValueStoreTest, WritingAnotherTypeReplacesTheValue) {
    {
        KeyValueStore store = open();
        store.SetInt("key", 5);
        store.SetString("key", "five");
        EXPECT_EQ(store.GetInt("key", -1), -1);
        EXPECT_EQ(store.GetString("key"), "five");
    }
    EXPECT_EQ(open().GetString("key"), "five");
}

TEST_F(KeyValueStoreTest, KeysAreExactAndCaseSensitive) {
    KeyValueStore store = open();
    store.SetInt("Star7", 3);
    EXPECT_EQ(store.GetInt("Star7"), 3);
    for (const char* other : {"Star07", "star7", "Star7 ", "Star", "Star70"}) {
        EXPECT_FALSE(store.HasKey(other)) << other;
        EXPECT_EQ(store.GetInt(other), 0) << other;
    }
}

TEST_F(KeyValueStoreTest, DeletedKeyStaysDeletedAfterReopening) {
    {
        KeyValueStore store = open();
        store.SetInt("Bike0", 1);
        store.SetInt("Bike1", 1);
        store.DeleteKey("Bike0");
        store.DeleteKey("never written");
        EXPECT_FALSE(store.HasKey("Bike0"));
        EXPECT_EQ(store.GetInt("Bike0", -1), -1);
    }
    KeyValueStore store = open();
    EXPECT_FALSE(store.HasKey("Bike0"));
    EXPECT_EQ(store.GetInt("Bike1"), 1);
}

TEST_F(KeyValueStoreTest, DeleteAllEmptiesTheSavedFile) {
    {
        KeyValueStore store = open();
        store.SetInt("Bike0", 1);
        store.SetString("LastRewardTime", "x");
        store.DeleteAll();
    }
    const KeyValueStore store = open();
    EXPECT_FALSE(store.HasKey("Bike0"));
    EXPECT_FALSE(store.HasKey("LastRewardTime"));
}

TEST_F(KeyValueStoreTest, ValuesSurviveReopening) {
    const std::string text = "it's \"quoted\", \xc3\xa9t\xc3\xa9\n, and has a \0 inside"s;
    {
        KeyValueStore store = open();
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetString("text", text);
        store.SetString("empty", "");
    }
    const KeyValueStore store = open();
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetString("text"), text);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "d"), "");
}

TEST_F(KeyValueStoreTest, FloatsRoundTripBitForBit) {
    using limits = std::numeric_limits<float>;
    const float values[] = {0.6f,
                            0.1f,
                            -0.0f,
                            limits::denorm_min(),
                            limits::min(),
                            limits::max(),
                            limits::lowest(),
                            limits::infinity(),
                            -limits::infinity(),
                            16777217.0f};
    {
        KeyValueStore store = open();
        for (std::size_t i = 0; i < std::size(values); ++i) store.SetFloat(std::to_string(i), values[i]);
        store.SetFloat("nan", limits::quiet_NaN());
    }
    const KeyValueStore store = open();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(std::to_string(i), 42.0f)),
                  std::bit_cast<std::uint32_t>(values[i]))
            << values[i];
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 42.0f)));
}

TEST_F(KeyValueStoreTest, ChangesListEachKeyOnceWithItsLatestValueInFirstChangedOrder) {
    {
        KeyValueStore store = open();
        store.SetInt("old", 1);
    }
    KeyValueStore store = open();
    EXPECT_TRUE(store.changes().empty());
    store.SetInt("Coins", 100);
    store.SetString("name", "x");
    store.SetInt("Coins", 250);
    store.DeleteKey("name");
    store.SetFloat("volume", 0.5f);
    store.DeleteKey("absent");
    EXPECT_THAT(store.changes(), ElementsAre(Pair("Coins", std::optional<StoreValue>(250)), Pair("name", std::nullopt),
                                             Pair("volume", std::optional<StoreValue>(0.5f))));

    store.DeleteAll();
    EXPECT_THAT(store.changes(), ElementsAre(Pair("Coins", std::nullopt), Pair("name", std::nullopt),
                                             Pair("volume", std::nullopt), Pair("old", std::nullopt)));
}

// While it lives, the log cannot grow, so SQLite rejects the next write as it would on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

TEST_F(KeyValueStoreTest, RejectedWritesAreLoggedAndTheGameStillSeesTheirValues) {
    {
        KeyValueStore store = open();
        store.SetInt("Coins", 100);
        {
            const FileSizeLimit full(std::filesystem::file_size(file.string() + "-wal"));
            const LogCapture log;
            store.SetInt("Coins", 500);
            EXPECT_EQ(store.GetInt("Coins"), 500);
            store.DeleteKey("Coins");
            EXPECT_FALSE(store.HasKey("Coins"));
            store.SetString("LastRewardTime", "now");
            EXPECT_EQ(store.GetString("LastRewardTime"), "now");
            store.Save();
            EXPECT_THAT(log.text(), HasSubstr("error: Could not save \"Coins\""));
            EXPECT_THAT(log.text(), HasSubstr("error: Could not delete \"Coins\""));
        }
        store.SetInt("Coins", 600);
    }
    const KeyValueStore reopened = open();
    EXPECT_EQ(reopened.GetInt("Coins"), 600);
    EXPECT_EQ(reopened.GetString("LastRewardTime"), "now") << "the refused write went in with the next one";
}

// What the game did while the disk was full, what it did once there was room again, and what "Coins"
// must read after a restart: the value the game last saw.
struct RefusedChange {
    const char* name;
    std::function<void(KeyValueStore&)> whileFull;
    std::function<void(KeyValueStore&)> afterwards;
    std::optional<int> coins;
};

void PrintTo(const RefusedChange& change, std::ostream* out) { *out << change.name; }

class KeyValueStoreRefusedChangeTest : public KeyValueStoreTest, public testing::WithParamInterface<RefusedChange> {};

TEST_P(KeyValueStoreRefusedChangeTest, ReachesTheFileLaterAndSurvivesARestart) {
    const RefusedChange& change = GetParam();
    std::optional<int> shown;
    {
        KeyValueStore store = open();
        store.SetInt("Coins", 100);
        {
            const FileSizeLimit full(std::filesystem::file_size(file.string() + "-wal"));
            const LogCapture log;
            change.whileFull(store);
            ASSERT_THAT(log.text(), HasSubstr("error: Could not")) << "the disk was not full";
        }
        change.afterwards(store);
        if (store.HasKey("Coins")) shown = store.GetInt("Coins");
    }
    EXPECT_EQ(shown, change.coins);
    const KeyValueStore reopened = open();
    EXPECT_EQ(reopened.HasKey("Coins") ? std::optional(reopened.GetInt("Coins")) : std::nullopt, change.coins);
}

const auto setCoins = [](int coins) { return [coins](KeyValueStore& store) { store.SetInt("Coins", coins); }; };
const auto deleteCoins = [](KeyValueStore& store) { store.DeleteKey("Coins"); };
const auto save = [](KeyValueStore& store) { store.Save(); };
const auto nothing = [](KeyValueStore&) {};

INSTANTIATE_TEST_SUITE_P(
    DiskFull, KeyValueStoreRefusedChangeTest,
    testing::Values(RefusedChange{"SetThenSave", setCoins(1100), save, 1100},
                    RefusedChange{"SetThenOtherKeyWritten", setCoins(1100),
                                  [](KeyValueStore& store) { store.SetInt("Bike1", 1); }, 1100},
                    RefusedChange{"SetThenClosed", setCoins(1100), nothing, 1100},
                    RefusedChange{"SetThenDeleteAccepted", setCoins(1100), deleteCoins, std::nullopt},
                    RefusedChange{"SetAndDeleteRefused",
                                  [](KeyValueStore& store) {
                                      store.SetInt("Coins", 1100);
                                      store.DeleteKey("Coins");
                                  },
                                  save, std::nullopt},
                    RefusedChange{"DeleteThenSave", deleteCoins, save, std::nullopt},
                    RefusedChange{"DeleteAndSetRefused",
                                  [](KeyValueStore& store) {
                                      store.DeleteKey("Coins");
                                      store.SetInt("Coins", 7);
                                  },
                                  save, 7},
                    RefusedChange{"DeleteAllThenSave", [](KeyValueStore& store) { store.DeleteAll(); }, save,
                                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Two stores on one file would each overwrite the other's progress from their own memory.
TEST_F(KeyValueStoreTest, SecondStoreOnTheSameFileIsRefused) {
    KeyValueStore store = open();
    store.SetInt("Coins", 1);
    try {
        open();
        ADD_FAILURE() << "opened the file twice";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), HasSubstr(file.string()));
    }
    store.SetInt("Coins", 2);
    EXPECT_EQ(store.GetInt("Coins"), 2);
}

// The first copy of the game takes the file when it opens it, before it has anything to write.
TEST_F(KeyValueStoreTest, SecondStoreIsRefusedBeforeTheFirstHasWritten) {
    open().SetInt("Coins", 1);
    const KeyValueStore first = open();
    EXPECT_THROW(open(), StoreError);
    EXPECT_EQ(first.GetInt("Coins"), 1);
}

}  // namespace
}  // namespace engine
