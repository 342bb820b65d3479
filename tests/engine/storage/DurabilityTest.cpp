#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TestApp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string numberedKey(int number) { return "value" + std::to_string(number); }

// A child process writes numbered keys from `first` on, reporting each number over a pipe once its
// write has returned, until it is killed with SIGKILL after a random delay. Returns the count of
// numbers reported, counting from 0.
int writeUntilKilled(const fs::path& file, int first, std::chrono::microseconds delay) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(channel[0]);
        try {
            KeyValueStore store(file);
            for (int number = first;; ++number) {
                store.SetInt(numberedKey(number), number);
                if (write(channel[1], &number, sizeof number) != sizeof number) _exit(2);
            }
        } catch (...) {
            _exit(1);
        }
    }
    close(channel[1]);
    int number = first - 1;
    int reported = first;
    const bool started = read(channel[0], &number, sizeof number) == sizeof number;
    if (started) {
        ++reported;
        std::this_thread::sleep_for(delay);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(channel[0], &number, sizeof number) == sizeof number) ++reported;
    close(channel[0]);
    EXPECT_TRUE(started) << "the writer reported nothing";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
    EXPECT_EQ(number, reported - 1);
    return reported;
}

TEST(KeyValueStoreDurabilityTest, KillingTheWriterLosesNoWriteThatReturned) {
    const TempDir folder;
    const fs::path file = folder.path() / "prefs.db";
    std::mt19937 random(static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed()));
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int reported = 0;
    for (int round = 0; round < 30; ++round) {
        reported = writeUntilKilled(file, reported, std::chrono::microseconds(delayMicroseconds(random)));
        const KeyValueStore store(file);
        for (int number = 0; number < reported; ++number) {
            ASSERT_EQ(store.GetInt(numberedKey(number), -1), number) << "round " << round;
        }
    }
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
}

// After Save() every value is in the database file itself, not only in its write-ahead log.
TEST(KeyValueStoreDurabilityTest, SaveLeavesEveryValueInTheDatabaseFile) {
    const TempDir folder;
    const fs::path file = folder.path() / "prefs.db";
    const fs::path copy = folder.path() / "copy" / "prefs.db";
    KeyValueStore store(file);
    for (int number = 0; number < 100; ++number) store.SetInt(numberedKey(number), number);
    store.DeleteKey(numberedKey(50));
    store.Save();

    fs::create_directories(copy.parent_path());
    fs::copy_file(file, copy);
    const KeyValueStore copied(copy);
    EXPECT_EQ(copied.GetInt(numberedKey(99), -1), 99);
    EXPECT_FALSE(copied.HasKey(numberedKey(50)));
}

// A child sets a level's result inside a batch and dies, before or after the batch ends: the file
// holds all of the result or none of it.
TEST(KeyValueStoreDurabilityTest, ABatchReachesTheFileWholeOrNotAtAll) {
    for (const bool batchEnded : {false, true}) {
        const TempDir folder;
        const fs::path file = folder.path() / "prefs.db";
        KeyValueStore(file).SetInt("Coins", 100);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KeyValueStore store(file);
            {
                const StoreBatch result(store);
                store.SetInt("unlockstatus", 1);
                store.SetInt("Star1", 3);
                if (!batchEnded) raise(SIGKILL);
                store.SetInt("Coins", 2950);
            }
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";
        const KeyValueStore store(file);
        EXPECT_EQ(store.GetInt("unlockstatus"), batchEnded ? 1 : 0) << "batch ended: " << batchEnded;
        EXPECT_EQ(store.GetInt("Star1"), batchEnded ? 3 : 0) << "batch ended: " << batchEnded;
        EXPECT_EQ(store.GetInt("Coins"), batchEnded ? 2950 : 100) << "batch ended: " << batchEnded;
    }
}

}  // namespace
}  // namespace engine
