#pragma once

namespace game {

// Small steps the level controller's files share.

// Without a bike (or its sound) these do nothing.
void SilenceBikeEngine();
void HideBikeExhaust();
// The gameplay scene loads again: a respawn, a retry, the next level.
void ReloadActiveScene();

}  // namespace game
