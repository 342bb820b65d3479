#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "level/tutorials/RiderZone.h"

namespace game {

// Level 2: the race lesson ends here and is not offered again.
class disableTutorial final : public RiderZone {
    ENGINE_COMPONENT(disableTutorial)
public:
    static engine::Static<bool> is3rdLevelTut;  // the race lesson is over (or skipped) for this run

protected:
    void Start() override;
    void Fire() override;
};

}  // namespace game
