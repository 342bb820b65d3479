#pragma once

#include <memory>
#include <string>
#include <vector>

#include <spdlog/logger.h>

namespace testing_support {

// Everything logged while it lives, from any thread, the game's debug log included; the log still
// reaches its usual sinks. Lines are the messages; text() adds their levels ("warning: ...").
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // One "<level>: <message>" line each, in order.
    std::string text() const;
    bool Contains(const std::string& line) const;  // a whole line
    int Count(const std::string& line) const;
    // Lines starting with `prefix`, in order.
    std::vector<std::string> StartingWith(const std::string& prefix) const;
    int CountStartingWith(const std::string& prefix) const { return static_cast<int>(StartingWith(prefix).size()); }
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<spdlog::logger> previous_;
    std::vector<spdlog::level::level_enum> keptLevels_;  // of the usual sinks, put back at the end
};

}  // namespace testing_support
