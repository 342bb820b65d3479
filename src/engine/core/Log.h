#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

// Routes the log to stderr and, when given, to a file (the data folder's
// log). Error lines are also kept, so a run can report them. The file gets every line; stderr only
// warnings and errors unless `verbose` (the ad and analytics chatter would bury what matters).
void ConfigureLogging(const std::optional<std::filesystem::path>& file, bool toStderr = true, bool verbose = true);
// Error lines logged since logging was configured.
std::vector<std::string> LoggedErrors();

// The game's debug log. It can be switched off as a whole (release builds of
// the game do); the engine's own diagnostics are not affected.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    template <class... Args>
    static void Logf(fmt::format_string<Args...> format, Args&&... args) {
        if (enabled()) Log(fmt::format(format, std::forward<Args>(args)...));
    }
    static bool enabled();
    static void SetEnabled(bool on);
};

}  // namespace engine
