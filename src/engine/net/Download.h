#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SettingsReader.h"

namespace engine::net {

// Bounds of one transfer. Addresses may come from downloaded documents, so every transfer is bounded.
struct DownloadLimits {
    double connectTimeoutSeconds = 10.0;
    double timeoutSeconds = 30.0;  // the whole transfer, redirects included
    std::size_t maxBytes = std::size_t{2} * 1024 * 1024;
    int maxRedirects = 3;
};

struct DownloadResult {
    bool ok = false;
    long httpStatus = 0;  // 0 when no answer came
    std::string error;    // why it failed; empty when ok
    std::vector<std::uint8_t> body;

    std::string text() const { return {body.begin(), body.end()}; }
};

// An asynchronous GET of an http or https address. The transfer runs on the download thread of the
// current Application; its result is handed over on the main thread, at the start of a later frame.
// A routine waits for it with `co_await download.Done();`.
class Download {
public:
    // Limits from the settings' "downloads" object (connectTimeoutSeconds, timeoutSeconds, maxBytes).
    static Download Get(std::string url);
    static Download Get(std::string url, const DownloadLimits& limits);

    bool done() const;
    // Valid once done(); before that an empty failed result.
    const DownloadResult& result() const;
    WaitUntil Done() const;

    // Shared with the download thread's hand-over; touched on the main thread only.
    struct State {
        bool done = false;
        DownloadResult result;
    };

private:
    explicit Download(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// The settings' "downloads" object: the bounds of every download and the sites answered from content.
struct DownloadSettings {
    DownloadLimits limits;
    std::map<std::string, std::string> standInSites;  // "https://host/" -> a folder of the content

    static DownloadSettings From(const SettingsReader& downloads);
    // Of the running application.
    static DownloadSettings Current();
};

}  // namespace engine::net
