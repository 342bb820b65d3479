#include "engine/net/DownloadThread.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Application.h"
#include "engine/net/CurlLibrary.h"

namespace engine::net {

namespace {

// Protocols a transfer may use, also after a redirect: never file:, ftp: or the like.
constexpr const char* kProtocols = "http,https";

CURLM* multiHandle(void* multi) { return static_cast<CURLM*>(multi); }

long Milliseconds(double seconds) { return static_cast<long>(std::max(1.0, seconds * 1000.0)); }

}  // namespace

struct DownloadThread::Transfer {
    explicit Transfer(const CurlLibrary& curl) : easy(curl.easyInit(), curl.easyCleanup) {}

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy;
    std::string url;
    std::shared_ptr<Download::State> target;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::vector<std::uint8_t> body;
    std::array<char, CURL_ERROR_SIZE> error{};

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (transfer.body.size() + bytes > transfer.maxBytes) {
            transfer.tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        transfer.body.insert(transfer.body.end(), data, data + bytes);
        return bytes;
    }
};

DownloadThread::DownloadThread(MainThreadQueue& mainThread) : mainThread_(mainThread), curl_(CurlLibrary::Get()) {
    multi_ = curl_.multiInit();
    thread_ = std::thread([this] { Run(); });
}

DownloadThread::~DownloadThread() {
    stopping_ = true;
    curl_.multiWakeup(multiHandle(multi_));
    thread_.join();
    for (auto& transfer : running_) curl_.multiRemoveHandle(multiHandle(multi_), transfer->easy.get());
    running_.clear();
    curl_.multiCleanup(multiHandle(multi_));
}

DownloadThread& DownloadThread::Of(Application& app) {
    if (auto* existing = app.GetSystem<DownloadThread>()) return *existing;
    return app.AddSystem(std::make_unique<DownloadThread>(app.mainThread()));
}

void DownloadThread::Enqueue(std::string url, const DownloadLimits& limits, std::shared_ptr<Download::State> target) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({std::move(url), limits, std::move(target)});
    }
    curl_.multiWakeup(multiHandle(multi_));
}

void DownloadThread::Run() {
    while (!stopping_) {
        StartPending();
        int stillRunning = 0;
        curl_.multiPerform(multiHandle(multi_), &stillRunning);
        FinishCompleted();
        curl_.multiPoll(multiHandle(multi_), nullptr, 0, 1000, nullptr);
    }
}

void DownloadThread::StartPending() {
    std::vector<Job> jobs;
    {
        std::lock_guard lock(mutex_);
        jobs.swap(pending_);
    }
    for (Job& job : jobs) {
        auto transfer = std::make_unique<Transfer>(curl_);
        transfer->url = std::move(job.url);
        transfer->target = std::move(job.target);
        transfer->maxBytes = job.limits.maxBytes;
        CURL* easy = transfer->easy.get();
        if (!easy) {
            HandOver(transfer->target, {false, 0, "cannot start a transfer", {}});
            continue;
        }
        curl_.easySetopt(easy, CURLOPT_URL, transfer->url.c_str());
        curl_.easySetopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_.easySetopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(job.limits.maxRedirects));
        curl_.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(job.limits.connectTimeoutSeconds));
        curl_.easySetopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(job.limits.timeoutSeconds));
        curl_.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.maxBytes));
        curl_.easySetopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_.easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->error.data());
        curl_.easySetopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_.multiAddHandle(multiHandle(multi_), easy);
        running_.push_back(std::move(transfer));
    }
}

void DownloadThread::FinishCompleted() {
    int left = 0;
    while (CURLMsg* message = curl_.multiInfoRead(multiHandle(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        const auto found = std::find_if(running_.begin(), running_.end(),
                                        [easy](const auto& transfer) { return transfer->easy.get() == easy; });
        if (found == running_.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(*found);
        running_.erase(found);
        curl_.multiRemoveHandle(multiHandle(multi_), easy);

        DownloadResult result;
        curl_.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &result.httpStatus);
        result.ok = code == CURLE_OK;
        if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            result.error = "larger than " + std::to_string(transfer->maxBytes) + " bytes";
        else if (!result.ok)
            result.error = transfer->error[0] != '\0' ? transfer->error.data() : curl_.easyStrerror(code);
        if (result.ok) result.body = std::move(transfer->body);
        HandOver(transfer->target, std::move(result));
    }
}

void DownloadThread::HandOver(const std::shared_ptr<Download::State>& target, DownloadResult result) {
    mainThread_.Post([target, result = std::move(result)]() mutable {
        target->result = std::move(result);
        target->done = true;
    });
}

}  // namespace engine::net
