#pragma once

#include "engine/core/ComponentMacros.h"
#include "riding/PlayerZone.h"

namespace game {

// Brakes the bike hard on a block, with the controls off the HUD.
class StopBikeHeree final : public PlayerZone {
    ENGINE_COMPONENT(StopBikeHeree)
protected:
    void Fire() override;
};

// Lets it ride on again; on level 34 with the normal body preset.
class NormalBiikeeeeValues final : public PlayerZone {
    ENGINE_COMPONENT(NormalBiikeeeeValues)
protected:
    void Fire() override;
};

// The bike can only move up and down from here.
class StopBikeOnChineseHurdle final : public PlayerZone {
    ENGINE_COMPONENT(StopBikeOnChineseHurdle)
protected:
    void Fire() override;
};

class BikeeeStopOnFinnish final : public PlayerZone {
    ENGINE_COMPONENT(BikeeeStopOnFinnish)
protected:
    void Fire() override;
};

}  // namespace game
