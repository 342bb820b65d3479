#include "level/objects/AnimatorBehaviour.h"

#include "engine/core/ReflectionBuilder.h"
#include "menus/MainMenu.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimatorBehaviour, engine::StateExitHook) {
    t.field("animname", &AnimatorBehaviour::animname);
}

void AnimatorBehaviour::OnStateExit(engine::Animator&, const std::string&) {
    if (animname != "launch") return;
    MainMenu::animationend = true;
    MainMenu::isLaunch = true;
}

}  // namespace game
