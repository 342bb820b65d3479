#include "analytics/ThrowMeAnException.h"

#include "engine/core/ReflectionBuilder.h"

#include <stdexcept>

namespace game {

ENGINE_REGISTER_COMPONENT(ThrowMeAnException, engine::Behaviour) {
    t.method("CrashForMe", &ThrowMeAnException::CrashForMe);
}

void ThrowMeAnException::CrashForMe() { throw std::runtime_error("Button press exception"); }

}  // namespace game
