#include "engine/sdk/GameAnalytics.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/sdk/AnalyticsSettings.h"
#include "engine/sdk/Masked.h"

namespace engine::sdk {

GameAnalyticsBackend::GameAnalyticsBackend(Application& app) : app_(app), log_(app, "gameanalytics") {}

GameAnalyticsBackend& GameAnalyticsBackend::Of(Application& app) {
    if (auto* system = app.GetSystem<GameAnalyticsBackend>()) return *system;
    return app.AddSystem(std::make_unique<GameAnalyticsBackend>(app));
}

void GameAnalyticsBackend::Initialize() {
    if (initialized_) return;
    const auto [gameKey, secretKey] = AnalyticsSettings::Of(app_).gameAnalytics;
    if (gameKey.empty() || secretKey.empty()) {
        spdlog::warn("GameAnalytics: analytics.gameAnalytics needs a gameKey and a secretKey; not started");
        return;
    }
    initialized_ = true;
    log_.Record("session_start", "", {{"gameKey", Masked(gameKey)}});
}

void GameAnalyticsBackend::NewDesignEvent(std::string_view eventId) {
    if (!initialized_) {
        if (!std::exchange(warnedUninitialized_, true))
            spdlog::warn("GameAnalytics: design events before Initialize are dropped");
        return;
    }
    log_.Record("design", eventId);
}

void GameAnalytics::Initialize() { GameAnalyticsBackend::Of(Application::current()).Initialize(); }

void GameAnalytics::NewDesignEvent(std::string_view eventId) {
    GameAnalyticsBackend::Of(Application::current()).NewDesignEvent(eventId);
}

}  // namespace engine::sdk
