#include "support/LogCapture.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace testing_support {

// Lines come from any thread; the sink guards them itself.
struct LogCapture::Sink final : spdlog::sinks::base_sink<spdlog::details::null_mutex> {
    mutable std::mutex mutex;
    std::vector<std::pair<spdlog::level::level_enum, std::string>> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::lock_guard lock(mutex);
        lines.emplace_back(msg.level, std::string(msg.payload.begin(), msg.payload.end()));
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()), previous_(spdlog::default_logger()) {
    // The usual sinks keep showing what they showed; only the capture hears every level.
    std::vector<spdlog::sink_ptr> sinks = previous_->sinks();
    for (const spdlog::sink_ptr& kept : sinks) {
        keptLevels_.push_back(kept->level());
        kept->set_level(std::max(kept->level(), previous_->level()));
    }
    sinks.push_back(sink_);
    auto logger = std::make_shared<spdlog::logger>("capture", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));
}

LogCapture::~LogCapture() {
    for (size_t i = 0; i < keptLevels_.size(); ++i) previous_->sinks()[i]->set_level(keptLevels_[i]);
    spdlog::set_default_logger(previous_);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(sink_->mutex);
    std::vector<std::string> out;
    for (const auto& [level, line] : sink_->lines) out.push_back(line);
    return out;
}

std::string LogCapture::text() const {
    std::lock_guard lock(sink_->mutex);
    std::string out;
    for (const auto& [level, line] : sink_->lines) {
        const auto name = spdlog::level::to_string_view(level);
        out.append(name.data(), name.size()).append(": ").append(line).append("\n");
    }
    return out;
}

bool LogCapture::Contains(const std::string& line) const { return Count(line) > 0; }

int LogCapture::Count(const std::string& line) const {
    const auto all = lines();
    return static_cast<int>(std::count(all.begin(), all.end(), line));
}

std::vector<std::string> LogCapture::StartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : lines())
        if (line.starts_with(prefix)) out.push_back(line);
    return out;
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->lines.clear();
}

}  // namespace testing_support
