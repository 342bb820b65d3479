#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "engine/core/Log.h"
#include "engine/sdk/EventLogWriter.h"
#include "support/TestApp.h"

using engine::sdk::EventLogWriter;
using engine::sdk::ReadEventLog;

TEST(EventLogWriter, WritesEveryLineInOrderByItsDestruction) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "logs" / "events.jsonl";
    {
        EventLogWriter writer(file, 1000);
        for (int i = 0; i < 200; ++i) EXPECT_TRUE(writer.Append({{"n", i}}));
    }
    const auto lines = ReadEventLog(file);
    ASSERT_EQ(lines.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(lines[i]["n"], i);
}

TEST(EventLogWriter, AppendsToWhatAnEarlierRunWrote) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "events.jsonl";
    for (int run = 0; run < 2; ++run) {
        EventLogWriter writer(file, 10);
        writer.Append({{"run", run}});
    }
    EXPECT_EQ(ReadEventLog(file).size(), 2u);
}

// Run after run the file would only grow: past its limit it starts again, and the lines before go
// to one older file that replaces the one before it.
TEST(EventLogWriter, AFilePastItsLimitIsRotatedKeepingTheNewestLines) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "events.jsonl";
    constexpr std::uintmax_t kLimit = 100;  // lines of 10 bytes: {"n":100}
    {
        EventLogWriter writer(file, 10, kLimit);
        for (int n = 100; n < 135; ++n) {
            writer.Append({{"n", n}});
            writer.Flush();
        }
    }
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    const auto rotated = ReadEventLog(engine::sdk::RotatedEventLog(file));
    const auto current = ReadEventLog(file);
    ASSERT_EQ(rotated.size(), 10u);
    ASSERT_EQ(current.size(), 5u);
    EXPECT_EQ(rotated.front()["n"], 120);
    EXPECT_EQ(current.back()["n"], 134);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "events.jsonl.2"));

    EventLogWriter(file, 10, kLimit).Append({{"n", 135}});  // a later run goes on where this one stopped
    EXPECT_EQ(ReadEventLog(file).size(), 6u);
}

// The engine log as the run report sees it: its error lines.
class LoggedErrors {
public:
    LoggedErrors() : previous_(spdlog::default_logger()) { engine::ConfigureLogging(std::nullopt, false); }
    ~LoggedErrors() { spdlog::set_default_logger(previous_); }
    int Count(const std::string& part) const {
        const auto lines = engine::LoggedErrors();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

private:
    std::shared_ptr<spdlog::logger> previous_;
};

// Several threads send far faster than a tiny queue drains: they wait for room and nothing is lost.
TEST(EventLogWriter, LinesComingFasterThanTheDiskTakesWaitAndAllArrive) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "events.jsonl";
    const LoggedErrors errors;
    constexpr int kThreads = 4, kLines = 5000;
    {
        EventLogWriter writer(file, 4);
        std::vector<std::thread> senders;
        for (int t = 0; t < kThreads; ++t) {
            senders.emplace_back([&writer, t] {
                for (int n = 0; n < kLines; ++n) EXPECT_TRUE(writer.Append({{"t", t}, {"n", n}}));
            });
        }
        for (auto& sender : senders) sender.join();
        EXPECT_EQ(writer.dropped(), 0u);
    }
    std::vector<int> next(kThreads, 0);
    for (const auto& line : ReadEventLog(file)) {
        const int t = line["t"];
        EXPECT_EQ(line["n"], next[t]++) << "thread " << t;
    }
    EXPECT_EQ(next, std::vector<int>(kThreads, kLines));
    EXPECT_EQ(errors.Count("event log"), 0);
}

// The file is a pipe nobody reads yet, so the writer thread is stuck opening it: the queue fills,
// one wait for room runs out, and the rest is dropped at once, counted and logged as errors.
TEST(EventLogWriter, AStuckDiskCostsOneShortWaitAndItsDropsAreCountedAndLogged) {
    testing_support::TempDir dir;
    const auto pipe = dir.path() / "stuck.jsonl";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const LoggedErrors errors;
    auto writer = std::make_unique<EventLogWriter>(pipe, 4);
    const auto start = std::chrono::steady_clock::now();
    int accepted = 0;
    for (int i = 0; i < 1000; ++i) accepted += writer->Append({{"n", i}}) ? 1 : 0;
    // A wait per dropped line would take minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10 * EventLogWriter::kRoomWait);
    EXPECT_EQ(accepted, 4);
    EXPECT_EQ(writer->dropped(), static_cast<std::uint64_t>(1000 - accepted));
    EXPECT_EQ(errors.Count("is stuck"), 1);

    // A reader unblocks the writer; what was accepted comes through, and the drops are summed up.
    const int fd = open(pipe.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    writer.reset();
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fd);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), accepted);
    EXPECT_EQ(errors.Count("996 lines were dropped"), 1);
}

TEST(EventLogWriter, LinesForAFileThatCannotBeWrittenAreCountedAndLoggedOnce) {
    testing_support::TempDir dir;
    const auto folder = dir.path() / "a folder";
    std::filesystem::create_directories(folder);
    const LoggedErrors errors;
    EventLogWriter writer(folder, 10);
    for (int batch = 0; batch < 3; ++batch) {
        writer.Append({{"n", batch}});
        writer.Flush();
    }
    EXPECT_EQ(writer.dropped(), 3u);
    EXPECT_EQ(errors.Count("cannot be written"), 1);
}

TEST(EventLogWriter, FlushWaitsForTheLinesSoFar) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "events.jsonl";
    EventLogWriter writer(file, 100);
    writer.Append({{"event", "a"}});
    writer.Append({{"event", "b"}});
    writer.Flush();
    EXPECT_EQ(ReadEventLog(file).size(), 2u);
}
