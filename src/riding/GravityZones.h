#pragma once

#include "engine/core/ComponentMacros.h"
#include "riding/PlayerZone.h"

namespace game {

// Normal (-10) and doubled (-20) world gravity.
class GravityDesabler final : public PlayerZone {
    ENGINE_COMPONENT(GravityDesabler)
protected:
    void Fire() override;
};

class GravityEnabler final : public PlayerZone {
    ENGINE_COMPONENT(GravityEnabler)
protected:
    void Fire() override;
};

}  // namespace game
