#pragma once

#include <string>

#include "engine/anim/StateExitHook.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Tells the menu when its launch animation has played out (`animname`
// "launch"); other names do nothing.
class AnimatorBehaviour final : public engine::StateExitHook {
    ENGINE_COMPONENT(AnimatorBehaviour)
public:
    std::string animname;

    void OnStateExit(engine::Animator& animator, const std::string& exitedState) override;
};

}  // namespace game
