#pragma once

namespace game {

class GameManager;

// The HUD's checkpoint markers: markers 1 to `upTo` (at most 5) turn green.
// A missing marker is skipped and the rest still turn. Returns the last
// marker that turned, 0 when none did.
int ColourCheckpointMarkers(GameManager& manager, int upTo);

}  // namespace game
