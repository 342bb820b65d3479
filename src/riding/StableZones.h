#pragma once

#include "engine/core/ComponentMacros.h"
#include "riding/PlayerZone.h"

namespace game {

// One nudge of the body toward 5° nose-up.
class StablePoint final : public PlayerZone {
    ENGINE_COMPONENT(StablePoint)
protected:
    void Fire() override;
};

// Takes the controls off the HUD.
class StabelePointts final : public PlayerZone {
    ENGINE_COMPONENT(StabelePointts)
protected:
    void Fire() override;
};

// Holds the body near 5° nose-up whenever no lean is held, until the disabling zone.
class StableBikeLevel9 final : public PlayerZone {
    ENGINE_COMPONENT(StableBikeLevel9)
protected:
    void Fire() override;
};

class StableBikeLevel9Disable final : public PlayerZone {
    ENGINE_COMPONENT(StableBikeLevel9Disable)
protected:
    void Fire() override;
};

}  // namespace game
