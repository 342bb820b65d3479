#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {

class Animator;

// Base of components that react when the Animator on the same object leaves
// a state: content names the state ("" or absent for every state), the
// derived class overrides OnStateExit. Only enabled hooks are called.
class StateExitHook : public Behaviour {
    ENGINE_COMPONENT(StateExitHook)
public:
    std::string state;

    virtual void OnStateExit(Animator& animator, const std::string& exitedState) = 0;
};

}  // namespace engine
