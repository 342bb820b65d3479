#include "level/tutorials/Level8BrakeTraining.h"

#include "engine/core/ReflectionBuilder.h"
#include "riding/BodyTrigger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Level8BrakeTraining, RiderZone) {}

void Level8BrakeTraining::Fire() { BodyTrigger::ins.get()->Level8DownTraining(); }

}  // namespace game
