#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

// Lets a free-ride scene run as a level when no level was chosen: the bike's
// start sequence reads the level's checkpoints through the selected level.
// The ride is no level of the game, so it sends no level events.
class PracticeTrack final : public engine::Behaviour {
    ENGINE_COMPONENT(PracticeTrack)
public:
    int levelNumber = 1;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
