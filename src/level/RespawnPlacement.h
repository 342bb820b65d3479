#pragma once

namespace game {

class GameManager;

// Where a run begins. A fresh start leaves the bike where the scene put it and
// reports the start; a respawn moves it to the last checkpoint passed (or the
// level's start point when none was), reports the respawn and turns the
// passed markers green again.
void PlaceBikeForRun(GameManager& manager);

// The respawns placed since the application started (for run reports).
int RespawnsPlaced();

}  // namespace game
