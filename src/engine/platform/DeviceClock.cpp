#include "engine/platform/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/platform/DeviceSettings.h"

namespace engine {

namespace {

// 0001-01-01 to 1970-01-01 in days.
constexpr std::int64_t kUnixEpochDays = 719162;

DateTime SystemLocalTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t unixTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    const std::time_t seconds = static_cast<std::time_t>(unixTicks / DateTime::kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    const std::int64_t utcTicks = kUnixEpochDays * DateTime::kTicksPerDay + unixTicks;
    return DateTime::Local(utcTicks + static_cast<std::int64_t>(offsetMinutes) * 60 * DateTime::kTicksPerSecond,
                           offsetMinutes);
}

}  // namespace

DateTime DeviceClock::Now() {
    const std::optional<DateTime> start = DeviceSettings::Current().localTime;
    if (!start) return SystemLocalTime();
    const double realtime = Application::current().time().realtime;
    return start->AddTicks(std::llround(realtime * static_cast<double>(DateTime::kTicksPerSecond)));
}

}  // namespace engine
