#include "level/tutorials/LaunchSkip.h"

#include "level/GameManager.h"

namespace game {

bool RespawnAtCheckpoint() { return GameManager::isRespawn && GameManager::lastPointPosition.get().x != 0.0f; }

}  // namespace game
