#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Lets a panel's button open or close another panel (the pause panel's
// settings button and the settings panel's back button).
class PanelSwitch final : public engine::Behaviour {
    ENGINE_COMPONENT(PanelSwitch)
public:
    engine::Ref<engine::GameObject> panel;

    void Show();
    void Hide();
};

}  // namespace game
