#pragma once

#include "engine/core/ComponentMacros.h"
#include "level/tutorials/RiderZone.h"

namespace game {

// Zones that take the HUD controls away from the player or hand them back.

// The bike's body or a wheel: the controls vanish and every held one is let go.
class HideControl final : public RiderZone {
    ENGINE_COMPONENT(HideControl)
public:
    HideControl() : RiderZone(true) {}

protected:
    void Fire() override;
};

// The bike's body or a wheel: the controls come back.
class ShowControls final : public RiderZone {
    ENGINE_COMPONENT(ShowControls)
public:
    ShowControls() : RiderZone(true) {}

protected:
    void Fire() override;
};

// The controls come back with the brake let go, and the bike is set down on the block.
class OnHeree final : public RiderZone {
    ENGINE_COMPONENT(OnHeree)
protected:
    void Fire() override;
};

// Level 11: the carried bike is handed back: controls, HUD and riding weight, and `objss` goes.
class EnabeleButtonsLevel11 final : public RiderZone {
    ENGINE_COMPONENT(EnabeleButtonsLevel11)
public:
    engine::Ref<engine::GameObject> objss;

protected:
    void Fire() override;
};

}  // namespace game
