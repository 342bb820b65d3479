#include "engine/sdk/support/FocusProbe.h"

namespace sdk_testing {

ENGINE_REGISTER_COMPONENT(FocusProbe, engine::Behaviour) {}

}  // namespace sdk_testing
