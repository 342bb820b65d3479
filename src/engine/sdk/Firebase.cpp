#include "engine/sdk/Firebase.h"

#include <array>
#include <cctype>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/sdk/AnalyticsSettings.h"

namespace engine::sdk {

namespace {

constexpr std::array kStatusNames{
    std::pair{DependencyStatus::Available, "Available"},
    std::pair{DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    std::pair{DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    std::pair{DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    std::pair{DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    std::pair{DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    std::pair{DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    std::pair{DependencyStatus::UnavailableOther, "UnavailableOther"},
};

bool validEventName(std::string_view name) {
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return !name.starts_with("firebase_") && !name.starts_with("google_") && !name.starts_with("ga_");
}

}  // namespace

std::string_view ToString(DependencyStatus status) {
    for (const auto& [value, text] : kStatusNames)
        if (value == status) return text;
    return "UnavailableOther";
}

std::optional<DependencyStatus> DependencyStatusNamed(std::string_view name) {
    for (const auto& [status, text] : kStatusNames)
        if (name == text) return status;
    return std::nullopt;
}

FirebaseBackend::FirebaseBackend(Application& app) : app_(app), log_(app, "firebase") {}

FirebaseBackend& FirebaseBackend::Of(Application& app) {
    if (auto* system = app.GetSystem<FirebaseBackend>()) return *system;
    return app.AddSystem(std::make_unique<FirebaseBackend>(app));
}

void FirebaseBackend::CheckDependencies(std::function<void(DependencyStatus)> onMainThread) {
    const auto settings = AnalyticsSettings::Of(app_).firebase;
    const DependencyStatus status = settings.dependencyStatus;
    MainThreadQueue& mainThread = app_.mainThread();
    thread_.Schedule(settings.checkSeconds, [status, &mainThread, onMainThread = std::move(onMainThread)] {
        mainThread.Post([status, onMainThread] { onMainThread(status); });
    });
}

void FirebaseBackend::SetCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    log_.Record("collection", "", {{"enabled", enabled}});
}

void FirebaseBackend::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
    if (!collectionEnabled_) return;
    if (!validEventName(name)) {
        spdlog::warn("Firebase: event name \"{}\" is not valid; the event is dropped", name);
        return;
    }
    nlohmann::json params = nlohmann::json::object();
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    log_.Record("event", name, std::move(params));
    eventNames_.emplace_back(name);
}

void FirebaseBackend::BeginFrame() { thread_.AdvanceTo(app_.time().realtime); }

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    FirebaseBackend::Of(Application::current()).CheckDependencies(std::move(continuation));
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    FirebaseBackend::Of(Application::current()).SetCollectionEnabled(enabled);
}

void FirebaseAnalytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
    FirebaseBackend::Of(Application::current()).LogEvent(name, parameters);
}

}  // namespace engine::sdk
