/*
 * Defines the shared listener lists through which tweens start by name.
 */
#include "menus/tweens/VexEvents.h"

namespace game {

engine::Static<Listeners<std::string>> VexEvents::VexTweenCall;
engine::Static<Listeners<std::string>> VexEvents::PlayMenuTween;

}  // namespace game
