#pragma once

namespace game {

// After a respawn at a checkpoint the level-start sequences are already behind the rider.
bool RespawnAtCheckpoint();

}  // namespace game
