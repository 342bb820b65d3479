#include "engine/core/MainThread.h"

#include <spdlog/spdlog.h>

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

size_t MainThreadQueue::pendingCount() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            spdlog::error("queued main-thread work failed: {}", e.what());
        }
    }
}

}  // namespace engine
