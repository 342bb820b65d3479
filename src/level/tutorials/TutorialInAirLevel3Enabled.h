#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "level/tutorials/RiderZone.h"

namespace game {

// Level 3: the in-air lesson begins here; it is offered once, finished or not.
class TutorialInAirLevel3Enabled final : public RiderZone {
    ENGINE_COMPONENT(TutorialInAirLevel3Enabled)
public:
    static engine::Static<bool> isInAir;  // the lean-back step is active

protected:
    void Start() override;
    void Fire() override;
};

}  // namespace game
