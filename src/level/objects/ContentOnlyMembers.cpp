#include "level/objects/ContentOnlyMembers.h"

#include "engine/core/ReflectionBuilder.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelsRotatingScript, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(MakeAnimationGoFasterReviveAnim, engine::Behaviour) {}
ENGINE_REGISTER_COMPONENT(Projectile, engine::Behaviour) {}

}  // namespace game
