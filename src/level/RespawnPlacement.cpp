/*
 * Places the bike as a run starts and counts the respawns. A fresh start is only reported; a
 * respawn takes its position from the last checkpoint or the level's start point.
 */
#include "level/RespawnPlacement.h"

#include "analytics/FunnelEvents.h"
#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/math/Quaternion.h"
#include "level/Checkpoint.h"
#include "level/CheckpointMarkers.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

namespace {

// From this level on the bike comes back two metres past the checkpoint.

engine::Static<int> respawnsPlaced{0};

// Start points are the children of playerbikepos in level order, so level 3 uses child 2.
engine::Transform& StartPoint(const GameManager& manager, int level) {
    return Required(manager.playerbikepos->transform()->GetChild(level - 1), "the level's start point");
}

engine::Vector3 RespawnPosition(const GameManager& manager, int level) {
    const engine::Vector3 start = StartPoint(manager, level).position();
    const engine::Vector3 last = GameManager::lastPointPosition;
    if (last.x == 0.0f) return start;  // no checkpoint passed in this run
    const float ahead = rules::RespawnsAheadOfCheckpoint(level) ? 2.0f : 0.0f;
    // Only x and y come from the checkpoint; z stays that of the start point. A checkpoint at x =
    // 40 gives 42 on levels that respawn ahead of it and 40 on the others.
    return {last.x + ahead, last.y, start.z};
}

}  // namespace

void PlaceBikeForRun(GameManager& manager) {
    const int level = Level_Selection::levelindex;
    if (!GameManager::isRespawn) {
        FunnelEvents::LevelStarted(level);
        return;
    }
    engine::Transform& bike = *manager.playerBike->transform();
    bike.SetPositionAndRotation(RespawnPosition(manager, level), engine::Quaternion::identity());
    ++respawnsPlaced;
    FunnelEvents::Respawned(level, GameManager::cp);
    ColourCheckpointMarkers(manager, Checkpoint::lastCheckPoint);
}

int RespawnsPlaced() { return respawnsPlaced; }

}  // namespace game
