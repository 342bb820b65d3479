#include "engine/sdk/AdTypes.h"

#include <fmt/format.h>

namespace engine::sdk {

std::string AdError::ToString() const {
    return fmt::format("Code: {}, Message: {}, Domain: {}", code, message, domain);
}

}  // namespace engine::sdk
