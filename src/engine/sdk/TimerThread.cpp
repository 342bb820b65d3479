#include "engine/sdk/TimerThread.h"

#include <algorithm>
#include <chrono>

#include <spdlog/spdlog.h>

namespace engine::sdk {

namespace {
// A frame never waits longer than this for a stand-in whose callback hangs.
constexpr auto kHandshakeLimit = std::chrono::seconds(2);
}  // namespace

TimerThread::TimerThread(std::string name) : name_(std::move(name)), thread_([this] { Run(); }) {}

TimerThread::~TimerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TimerThread::Schedule(double delay, std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.emplace(nextOrder_++, Work{clock_ + std::max(delay, 0.0), generation_, std::move(work)});
}

void TimerThread::AdvanceTo(double clock) {
    std::unique_lock lock(mutex_);
    clock_ = std::max(clock_, clock);
    ++generation_;
    // Most frames nothing falls due: the worker sleeps on and the frame does not wait.
    if (NextDue() == queue_.end() && !running_) return;
    wake_.notify_all();
    if (!idle_.wait_for(lock, kHandshakeLimit,
                        [this] { return stopping_ || (!running_ && NextDue() == queue_.end()); }))
        spdlog::warn("{}: callbacks still running after {} s; the frame goes on", name_, kHandshakeLimit.count());
}

double TimerThread::now() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

TimerThread::Queue::iterator TimerThread::NextDue() {
    return std::find_if(queue_.begin(), queue_.end(), [this](const auto& entry) {
        return entry.second.due <= clock_ && entry.second.generation < generation_;
    });
}

void TimerThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        auto next = NextDue();
        if (next == queue_.end()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || NextDue() != queue_.end(); });
            continue;
        }
        auto work = std::move(next->second.fn);
        queue_.erase(next);
        running_ = true;
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            spdlog::error("{}: callback failed: {}", name_, e.what());
        }
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

}  // namespace engine::sdk
