#include "support/FocusProbe.h"

namespace testing_support {

ENGINE_REGISTER_COMPONENT(FocusProbe, engine::Behaviour) {}

}  // namespace testing_support
