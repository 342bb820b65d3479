#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Behind a test button: proves that crash reporting sees an unhandled error.
class ThrowMeAnException : public engine::Behaviour {
    ENGINE_COMPONENT(ThrowMeAnException)
public:
    void CrashForMe();
};

}  // namespace game
