#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::sdk {

// Appends JSON lines to a file from a thread of its own, through a bounded
// queue. A full queue makes Append wait for the writer, at most kRoomWait;
// a writer that makes no room in that time is stuck (a hung disk), and from
// then on lines are dropped at once until it moves again, so a stuck disk
// costs the caller one short wait, not one per line. Every dropped line is
// counted and logged as an error. Everything queued is on disk after Flush
// and after destruction. A file that would grow past maxBytes (0: no limit)
// first becomes "<file>.1", replacing the one before, so the newest lines are
// kept and the two files never hold much more than twice maxBytes.
class EventLogWriter {
public:
    static constexpr std::chrono::milliseconds kRoomWait{100};

    EventLogWriter(std::filesystem::path file, size_t capacity, std::uintmax_t maxBytes = 0);
    ~EventLogWriter();
    EventLogWriter(const EventLogWriter&) = delete;

    // Any thread. False when the line was dropped.
    bool Append(const nlohmann::json& line);
    // Waits until every line appended so far is written.
    void Flush();

    const std::filesystem::path& file() const { return file_; }
    // Lines dropped: a stuck writer's full queue, or a file that cannot be written.
    std::uint64_t dropped() const;

private:
    void Run();
    // Writes a batch, opening (or rotating) the file first when needed; false when it cannot be opened
    // or written.
    bool Write(std::ofstream& out, const std::deque<std::string>& batch);
    void Open(std::ofstream& out);
    void Rotate(std::ofstream& out);

    const std::filesystem::path file_;
    const size_t capacity_;
    const std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;  // of the open file; the writer thread's own
    mutable std::mutex mutex_;
    std::condition_variable wake_, written_;
    std::deque<std::string> queue_;
    std::uint64_t appended_ = 0, done_ = 0, dropped_ = 0;
    // Set when a wait for room ran out; cleared when the writer finishes its batch.
    bool stuck_ = false;
    std::uint64_t droppedWhileStuck_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

// The file the older lines went to when `file` was rotated.
std::filesystem::path RotatedEventLog(const std::filesystem::path& file);

// The lines of such a file, oldest first; a missing file has none.
std::vector<nlohmann::json> ReadEventLog(const std::filesystem::path& file);

}  // namespace engine::sdk
