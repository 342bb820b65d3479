#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace game {

// Lets a free-ride scene run as a level when no level was chosen: the bike's
// start sequence reads the level's checkpoints through the selected level.
// The ride is no level of the game: it sends no level events, and its finish
// pays and unlocks nothing.
class PracticeTrack final : public engine::Behaviour {
    ENGINE_COMPONENT(PracticeTrack)
public:
    static engine::Static<bool> on;  // a free ride is under way
    int levelNumber = 1;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
