#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Installed memory in MB (MemTotal of /proc/meminfo). The setting
// "device.memoryMB" replaces it, so tests can play small and large devices.
int SystemMemoryMegabytes();
// MemTotal of a /proc/meminfo text, in MB (rounded down); nothing if absent.
std::optional<int> ParseMemTotalMegabytes(std::string_view meminfo);

}  // namespace engine
