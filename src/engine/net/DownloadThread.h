#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/System.h"
#include "engine/net/Download.h"

namespace engine {
class Application;
class MainThreadQueue;
}  // namespace engine

namespace engine::net {

struct CurlLibrary;

// The thread that runs every transfer of one Application over one libcurl multi handle. Added to the
// Application on first use; its end cancels what is still running and waits for the thread.
class DownloadThread final : public System {
public:
    explicit DownloadThread(MainThreadQueue& mainThread);
    ~DownloadThread() override;
    DownloadThread(const DownloadThread&) = delete;

    static DownloadThread& Of(Application& app);

    // The result goes to `target` through the main-thread queue.
    void Enqueue(std::string url, const DownloadLimits& limits, std::shared_ptr<Download::State> target);

private:
    struct Job {
        std::string url;
        DownloadLimits limits;
        std::shared_ptr<Download::State> target;
    };
    struct Transfer;

    void Run();
    void StartPending();
    void FinishCompleted();
    void HandOver(const std::shared_ptr<Download::State>& target, DownloadResult result);

    MainThreadQueue& mainThread_;
    const CurlLibrary& curl_;
    void* multi_;  // CURLM*, kept out of this header
    std::mutex mutex_;
    std::vector<Job> pending_;
    std::vector<std::unique_ptr<Transfer>> running_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace engine::net
