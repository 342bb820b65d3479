#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

// The level buttons of the panel menu: a press starts that level.
class LevelSelection final : public engine::Behaviour {
    ENGINE_COMPONENT(LevelSelection)
public:
    void levNumberrr(int lvNum);
    void NewLevelSeecltion();
    void Load();
};

}  // namespace game
