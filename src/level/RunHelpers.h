#pragma once

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

// Small steps the level controller's files share.

// Open right now; a panel the scene leaves out counts as closed.
bool IsOpen(const engine::Ref<engine::GameObject>& panel);
// Without a bike (or its sound) these do nothing.
void SilenceBikeEngine();
void HideBikeExhaust();
// The gameplay scene loads again: a respawn, a retry, the next level.
void ReloadActiveScene();

}  // namespace game
