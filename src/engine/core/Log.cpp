#include "engine/core/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::atomic<bool> debugEnabled{true};

class ErrorCollector final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (msg.level >= spdlog::level::err) lines_.emplace_back(msg.payload.begin(), msg.payload.end());
    }
    void flush_() override {}

private:
    std::vector<std::string> lines_;
};

std::shared_ptr<ErrorCollector>& collector() {
    static std::shared_ptr<ErrorCollector> c = std::make_shared<ErrorCollector>();
    return c;
}

}  // namespace

void ConfigureLogging(const std::optional<std::filesystem::path>& file, bool toStderr, bool verbose) {
    collector() = std::make_shared<ErrorCollector>();
    std::vector<spdlog::sink_ptr> sinks{collector()};
    if (toStderr) {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        if (!verbose) console->set_level(spdlog::level::warn);
        sinks.push_back(console);
    }
    if (file) {
        std::filesystem::create_directories(file->parent_path());
        sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file->string(), /*truncate=*/true));
    }
    auto logger = std::make_shared<spdlog::logger>("stuntbike", sinks.begin(), sinks.end());
    logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

std::vector<std::string> LoggedErrors() { return collector()->lines(); }

void Debug::Log(std::string_view message) {
    if (enabled()) spdlog::info("{}", message);
}
void Debug::LogWarning(std::string_view message) {
    if (enabled()) spdlog::warn("{}", message);
}
void Debug::LogError(std::string_view message) {
    if (enabled()) spdlog::error("{}", message);
}
bool Debug::enabled() { return debugEnabled.load(); }
void Debug::SetEnabled(bool on) { debugEnabled = on; }

}  // namespace engine
