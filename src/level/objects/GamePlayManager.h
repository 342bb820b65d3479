#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Shows the level saved under "levelnum" among its `levels`; `Next()` moves
// the saved number on for the next wake.
class GamePlayManager final : public engine::Behaviour {
    ENGINE_COMPONENT(GamePlayManager)
public:
    std::vector<engine::Ref<engine::GameObject>> levels;

    void Next();

protected:
    void Awake() override;
};

}  // namespace game
