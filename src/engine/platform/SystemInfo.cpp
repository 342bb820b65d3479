#include "engine/platform/SystemInfo.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/platform/DeviceSettings.h"

namespace engine {

std::optional<int> ParseMemTotalMegabytes(std::string_view meminfo) {
    constexpr std::string_view key = "MemTotal:";
    size_t at = meminfo.find(key);
    if (at == std::string_view::npos || (at > 0 && meminfo[at - 1] != '\n')) return std::nullopt;
    at += key.size();
    while (at < meminfo.size() && meminfo[at] == ' ') ++at;
    long long kilobytes = 0;
    const auto [end, error] = std::from_chars(meminfo.data() + at, meminfo.data() + meminfo.size(), kilobytes);
    if (error != std::errc() || end == meminfo.data() + at || kilobytes < 0) return std::nullopt;
    return static_cast<int>(kilobytes / 1024);
}

int SystemMemoryMegabytes() {
    if (const std::optional<int> configured = DeviceSettings::Current().memoryMB) return *configured;
    std::ifstream in("/proc/meminfo");
    std::stringstream text;
    text << in.rdbuf();
    return ParseMemTotalMegabytes(text.str()).value_or(0);
}

}  // namespace engine
