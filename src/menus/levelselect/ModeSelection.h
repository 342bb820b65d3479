#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {
class Button;
}

namespace game {

// The panel menu's modes: a mode button picks one, the confirm button leaves the garage for it.
// Modes 3 and 4 stay locked until twenty level slots are open.
class ModeSelection final : public engine::Behaviour {
    ENGINE_COMPONENT(ModeSelection)
public:
    int modeNumber = 0;
    engine::Ref<engine::GameObject> lockButton;
    engine::Ref<engine::Button> modeButtons;

    void Mode(int modeNumberr);
    void Selct();

protected:
    void Start() override;
};

}  // namespace game
