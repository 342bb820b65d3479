#pragma once

#include "engine/core/ComponentMacros.h"
#include "riding/PlayerZone.h"

namespace game {

// Top wheel speed for the engine sound: faster (150) or slower (80).
class SpeedIncreasor final : public PlayerZone {
    ENGINE_COMPONENT(SpeedIncreasor)
protected:
    void Fire() override;
};

class SpeedDecreasor final : public PlayerZone {
    ENGINE_COMPONENT(SpeedDecreasor)
protected:
    void Fire() override;
};

}  // namespace game
