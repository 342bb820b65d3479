#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Text;
}

namespace game {

// A results panel that pays out on its own when shown: the level's fixed
// score and the stored flip scores, each counted up by a Counter.
class Complete_Panal final : public engine::Behaviour {
    ENGINE_COMPONENT(Complete_Panal)
public:
    std::vector<int> levelScore;                               // level n at n - 1
    std::vector<engine::Ref<engine::GameObject>> scoresTexts;  // level, front flips, back flips
    int flipFrontScore = 0;
    int flipBackScore = 0;
    engine::Ref<engine::Text> NoOfFrontFlips;
    engine::Ref<engine::Text> NoOfBackFlips;
    engine::Ref<engine::Text> levelNumber;

protected:
    void OnEnable() override;
};

}  // namespace game
