#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

inline constexpr const char* kQuickPlayScene = "bake02";

// The level Play starts from the count of completed levels: the next one while one to four are done,
// else level 1.
int QuickPlayLevel(int unlockstatus);

// Chooses the level every gameplay component reads, under both of its names.
void StartLevel(int level);

// Asks the app to close; a failure only reaches the log.
void QuitGame();

// In a scene the menu starts on a level it cannot know the scene holds: a level the scene lacks
// becomes level 1, before the level controller wakes (so it sits above it in the scene).
class LevelFallback final : public engine::Behaviour {
    ENGINE_COMPONENT(LevelFallback)
protected:
    void Awake() override;
};

}  // namespace game
