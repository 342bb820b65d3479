#include "engine/net/Download.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/net/DownloadThread.h"
#include "engine/net/StandInSites.h"

namespace engine::net {

namespace {

bool IsHttpAddress(std::string_view url) {
    std::string start(url.substr(0, 8));
    std::transform(start.begin(), start.end(), start.begin(), [](unsigned char c) { return std::tolower(c); });
    return start.starts_with("http://") || start.starts_with("https://");
}

// Answers known without a transfer are handed over like any other, so callers see one behaviour.
void HandOverNextFrame(Application& app, const std::shared_ptr<Download::State>& state, DownloadResult result) {
    app.mainThread().Post([state, result = std::move(result)]() mutable {
        state->result = std::move(result);
        state->done = true;
    });
}

const nlohmann::json& DownloadSettings() { return SettingsObject(Application::current().options().settings, "downloads"); }

}  // namespace

DownloadLimits ConfiguredLimits() {
    DownloadLimits limits;
    const nlohmann::json& downloads = DownloadSettings();
    limits.connectTimeoutSeconds = downloads.value("connectTimeoutSeconds", limits.connectTimeoutSeconds);
    limits.timeoutSeconds = downloads.value("timeoutSeconds", limits.timeoutSeconds);
    limits.maxBytes = downloads.value("maxBytes", limits.maxBytes);
    return limits;
}

Download Download::Get(std::string url) { return Get(std::move(url), ConfiguredLimits()); }

Download Download::Get(std::string url, const DownloadLimits& limits) {
    auto state = std::make_shared<State>();
    Application& app = Application::current();
    if (!IsHttpAddress(url)) {
        DownloadResult refused;
        refused.error = "only http and https addresses are downloaded";
        HandOverNextFrame(app, state, std::move(refused));
    } else if (std::optional<DownloadResult> answer = AnswerFromStandInSite(
                   url, SettingsObject(DownloadSettings(), "standInSites"), app.options().contentDir, limits)) {
        HandOverNextFrame(app, state, std::move(*answer));
    } else {
        DownloadThread::Of(app).Enqueue(std::move(url), limits, state);
    }
    return Download(std::move(state));
}

bool Download::done() const { return state_->done; }

const DownloadResult& Download::result() const { return state_->result; }

WaitUntil Download::Done() const {
    return WaitUntil{[state = state_] { return state->done; }};
}

}  // namespace engine::net
