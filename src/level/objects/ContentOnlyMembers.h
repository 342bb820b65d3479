#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Components that level and menu content still carries but that do nothing.

class LevelsRotatingScript final : public engine::Behaviour {
    ENGINE_COMPONENT(LevelsRotatingScript)
};

class MakeAnimationGoFasterReviveAnim final : public engine::Behaviour {
    ENGINE_COMPONENT(MakeAnimationGoFasterReviveAnim)
};

class Projectile final : public engine::Behaviour {
    ENGINE_COMPONENT(Projectile)
};

}  // namespace game
