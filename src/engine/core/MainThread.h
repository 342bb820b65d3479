#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Other threads queue work here; the main thread runs it at the start of the
// next frame, in the order it was queued.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    void RunPending();
    // Work posted and not yet run.
    size_t pendingCount();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
