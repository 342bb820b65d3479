#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The quit confirmation's button: ends the program. Progress is saved as it happens, so nothing waits.
class QuitGame final : public engine::Behaviour {
    ENGINE_COMPONENT(QuitGame)
public:
    void Quit();
};

}  // namespace game
