#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Shows its first `ea` children one after another, `delay` seconds apart,
// starting again whenever `isEnd` is cleared: the stars of the results panel.
class StarReveal final : public engine::Behaviour {
    ENGINE_COMPONENT(StarReveal)
public:
    int ea = 0;
    bool isEnd = true;
    float delay = 0.35f;

protected:
    void Update() override;

private:
    bool revealing_ = false;
    float elapsed_ = 0.0f;
    int shown_ = 0;
};

}  // namespace game
