#pragma once

#include "engine/core/ComponentMacros.h"
#include "level/tutorials/RiderZone.h"

namespace game {

// Level 2: the race lesson begins here, once per installation ("TutorialRace" still 0).
class EnableTutorials3rdLevel final : public RiderZone {
    ENGINE_COMPONENT(EnableTutorials3rdLevel)
protected:
    void Start() override;
    void Fire() override;
};

}  // namespace game
