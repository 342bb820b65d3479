#pragma once

#include "engine/core/ComponentMacros.h"
#include "riding/PlayerZone.h"

namespace game {

// Plays the zone's own sound as the bike passes.
class startEngine final : public PlayerZone {
    ENGINE_COMPONENT(startEngine)
protected:
    void Fire() override;
};

}  // namespace game
