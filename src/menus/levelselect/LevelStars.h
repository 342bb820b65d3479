#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Shows a level's best star count ("Star" + level) with the first children of its "Stars" child.
class LevelStars final : public engine::Behaviour {
    ENGINE_COMPONENT(LevelStars)
public:
    int level = 0;

protected:
    void OnEnable() override;
};

}  // namespace game
