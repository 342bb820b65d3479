#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Text;
}

namespace game {

// A coin label that shows the balance when its screen starts.
class CashManager final : public engine::Behaviour {
    ENGINE_COMPONENT(CashManager)
public:
    engine::Ref<engine::Text> cashText;

protected:
    void Start() override;
};

}  // namespace game
