#pragma once

#include "engine/core/ComponentMacros.h"
#include "level/tutorials/RiderZone.h"

namespace game {

// Level 8: the downhill exercise, the rear wheel held while the bike rolls down.
class Level8BrakeTraining final : public RiderZone {
    ENGINE_COMPONENT(Level8BrakeTraining)
protected:
    void Fire() override;
};

}  // namespace game
