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

constexpr double kLongestSeconds = 24 * 60 * 60;
constexpr std::int64_t kLargestBytes = std::int64_t{1} << 30;  // bodies are held in memory

}  // namespace

DownloadSettings DownloadSettings::From(const SettingsReader& downloads) {
    DownloadSettings out;
    DownloadLimits& limits = out.limits;
    limits.connectTimeoutSeconds =
        downloads.Number("connectTimeoutSeconds", limits.connectTimeoutSeconds, 0.001, kLongestSeconds);
    limits.timeoutSeconds = downloads.Number("timeoutSeconds", limits.timeoutSeconds, 0.001, kLongestSeconds);
    limits.maxBytes = static_cast<std::size_t>(
        downloads.Int("maxBytes", static_cast<std::int64_t>(limits.maxBytes), 1, kLargestBytes));
    const SettingsReader sites = downloads.Object("standInSites");
    for (const std::string& site : sites.Keys()) out.standInSites[site] = sites.Text(site, "");
    downloads.RejectUnknownKeys();
    return out;
}

DownloadSettings DownloadSettings::Current() {
    return From(SettingsOf(Application::current().options().settings).Object("downloads"));
}

Download Download::Get(std::string url) { return Get(std::move(url), DownloadSettings::Current().limits); }

Download Download::Get(std::string url, const DownloadLimits& limits) {
    auto state = std::make_shared<State>();
    Application& app = Application::current();
    if (!IsHttpAddress(url)) {
        DownloadResult refused;
        refused.error = "only http and https addresses are downloaded";
        HandOverNextFrame(app, state, std::move(refused));
    } else if (std::optional<DownloadResult> answer = AnswerFromStandInSite(
                   url, DownloadSettings::Current().standInSites, app.options().contentDir, limits)) {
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
