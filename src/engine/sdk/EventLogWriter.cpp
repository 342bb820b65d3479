#include "engine/sdk/EventLogWriter.h"

#include <fstream>

#include <spdlog/spdlog.h>

namespace engine::sdk {

EventLogWriter::EventLogWriter(std::filesystem::path file, size_t capacity, std::uintmax_t maxBytes)
    : file_(std::move(file)), capacity_(capacity), maxBytes_(maxBytes), thread_([this] { Run(); }) {}

EventLogWriter::~EventLogWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool EventLogWriter::Append(const nlohmann::json& line) {
    // Serialised here, so the writer thread never touches the caller's values.
    std::string text = line.dump();
    std::unique_lock lock(mutex_);
    // Lines the writer thread holds count too: the bound is on everything not yet written.
    const auto hasRoom = [this] { return appended_ - done_ < capacity_; };
    // Another sender may have found the writer stuck while this one waited.
    if (!hasRoom() && !stuck_ && !written_.wait_for(lock, kRoomWait, hasRoom) && !stuck_) {
        stuck_ = true;
        lock.unlock();
        spdlog::error("event log {} is stuck with {} lines to write; new lines are dropped until it moves",
                      file_.string(), capacity_);
        lock.lock();
    }
    if (!hasRoom()) {
        ++dropped_;
        ++droppedWhileStuck_;
        return false;
    }
    const bool wasEmpty = queue_.empty();
    queue_.push_back(std::move(text));
    ++appended_;
    lock.unlock();
    // The writer only ever waits on an empty queue.
    if (wasEmpty) wake_.notify_one();
    return true;
}

void EventLogWriter::Flush() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this, target = appended_] { return done_ >= target; });
}

std::uint64_t EventLogWriter::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void EventLogWriter::Run() {
    std::ofstream out;
    bool failing = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping, and everything is written
        std::deque<std::string> batch;
        batch.swap(queue_);
        lock.unlock();
        const bool written = Write(out, batch);
        if (!written && !failing) {
            spdlog::error("event log {} cannot be written; its lines are dropped until it can", file_.string());
        }
        failing = !written;
        lock.lock();
        done_ += batch.size();
        if (!written) dropped_ += batch.size();
        const std::uint64_t droppedWhileStuck = droppedWhileStuck_;
        stuck_ = false;
        droppedWhileStuck_ = 0;
        written_.notify_all();
        if (droppedWhileStuck > 0) {
            lock.unlock();
            spdlog::error("event log {} moves again; {} lines were dropped", file_.string(), droppedWhileStuck);
            lock.lock();
        }
    }
}

bool EventLogWriter::Write(std::ofstream& out, const std::deque<std::string>& batch) {
    std::uintmax_t bytes = 0;
    for (const auto& text : batch) bytes += text.size() + 1;
    if (!out.is_open()) Open(out);
    if (out && maxBytes_ > 0 && size_ > 0 && size_ + bytes > maxBytes_) Rotate(out);
    if (out) {
        for (const auto& text : batch) out << text << '\n';
        out.flush();
        size_ += bytes;
        if (out) return true;
    }
    // The next batch opens the file again: the disk may have room by then.
    out.close();
    out.clear();
    return false;
}

void EventLogWriter::Open(std::ofstream& out) {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    out.clear();
    out.open(file_, std::ios::binary | std::ios::app);
    size_ = std::filesystem::file_size(file_, error);
    if (error) size_ = 0;
}

void EventLogWriter::Rotate(std::ofstream& out) {
    out.close();
    std::error_code error;
    std::filesystem::rename(file_, RotatedEventLog(file_), error);
    if (error) spdlog::warn("event log {} cannot be rotated: {}", file_.string(), error.message());
    Open(out);
}

std::filesystem::path RotatedEventLog(const std::filesystem::path& file) {
    std::filesystem::path rotated = file;
    rotated += ".1";
    return rotated;
}

std::vector<nlohmann::json> ReadEventLog(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string text; std::getline(in, text);)
        if (!text.empty()) lines.push_back(nlohmann::json::parse(text));
    return lines;
}

}  // namespace engine::sdk
