#include "analytics/FunnelEvents.h"

#include <exception>
#include <functional>

#include "analytics/CustomAnalytics.h"
#include "common/LevelRules.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "riding/PracticeTrack.h"

namespace game {

namespace {

// Gate, build, send; a failure only reaches the log.
void send(const std::function<void()>& buildAndSend) {
    try {
        if (FunnelEvents::open()) buildAndSend();
    } catch (const std::exception& e) {
        engine::Debug::Log(e.what());
    }
}

std::string withCheckpoint(const char* prefix, int level, int checkpoint) {
    return prefix + FunnelEvents::LevelCode(level) + "_CP_" + FunnelEvents::CheckpointCode(level, checkpoint);
}

}  // namespace

// A free ride is no level of the game: while one is on, nothing is sent.
bool FunnelEvents::open() { return !PracticeTrack::on && engine::PlayerPrefs::GetInt("doneCycle") != 1; }

std::string FunnelEvents::LevelCode(int level) { return (level < 10 ? "0" : "") + std::to_string(level); }

std::string FunnelEvents::CheckpointCode(int level, int checkpoint) {
    return (level < 10 ? "0" : "") + std::to_string(checkpoint);
}

void FunnelEvents::LevelStarted(int level) {
    send([&] { CustomAnalytics::logDesignEvent("Started_LV_" + LevelCode(level)); });
}

void FunnelEvents::Respawned(int level, int checkpoint) {
    send([&] { CustomAnalytics::logDesignEvent(withCheckpoint("Respawned_LV_", level, checkpoint)); });
}

void FunnelEvents::CheckPointReached(int level, int checkpoint) {
    send([&] { CustomAnalytics::logDesignEvent(withCheckpoint("CheckPoint_LV_", level, checkpoint)); });
}

void FunnelEvents::Paused(int level, int checkpoint) {
    send([&] { CustomAnalytics::logDesignEvent(withCheckpoint("Paused_LV_", level, checkpoint)); });
}

void FunnelEvents::Failed(int level, int checkpoint, std::string_view hurdleName) {
    send([&] {
        CustomAnalytics::logDesignEvent(withCheckpoint("Failed_LV_", level, checkpoint));
        const bool known = hurdleName == "HurdleA" || hurdleName == "HurdleB";
        CustomAnalytics::logDesignEvent("Failed_LV" + std::to_string(level) +
                                        (known ? std::string(hurdleName) : "empty"));
    });
}

void FunnelEvents::HurdleApproached(int level, std::string_view markerName) {
    send([&] {
        CustomAnalytics::logDesignEvent("Hurdle_LV_" + LevelCode(level) +
                                        (markerName == "HurdleA" ? "_HR_01" : "_HR_02"));
    });
}

void FunnelEvents::LevelCompleted(int level) {
    send([&] { CustomAnalytics::logDesignEvent("Completed_LV_" + LevelCode(level)); });
    if (rules::EndsTheFunnel(level)) engine::PlayerPrefs::SetInt("doneCycle", 1);
}

}  // namespace game
