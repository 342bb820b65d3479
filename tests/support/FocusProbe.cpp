#include "support/FocusProbe.h"

#include "engine/core/ReflectionBuilder.h"

namespace testing_support {

ENGINE_REGISTER_COMPONENT(FocusProbe, engine::Behaviour) {}

}  // namespace testing_support
