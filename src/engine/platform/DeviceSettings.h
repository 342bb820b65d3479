#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// The settings' "device" object, which stands in for other devices than this machine
// ("memoryMB": installed memory, "offline": no network); an empty object when absent or when no
// application runs.
const nlohmann::json& DeviceSettings();

}  // namespace engine
