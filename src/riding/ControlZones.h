#pragma once

#include "engine/core/ComponentMacros.h"
#include "riding/PlayerZone.h"

namespace game {

// Shows the HUD; with a barrier set, also takes it away and restores gravity.
class EnableControls final : public PlayerZone {
    ENGINE_COMPONENT(EnableControls)
public:
    engine::Ref<engine::GameObject> colidessss;

protected:
    void Fire() override;
};

// Hides the HUD.
class DisableControls final : public PlayerZone {
    ENGINE_COMPONENT(DisableControls)
protected:
    void Fire() override;
};

}  // namespace game
