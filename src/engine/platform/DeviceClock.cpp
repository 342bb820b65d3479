#include "engine/platform/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Statics.h"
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

std::int64_t ToTicks(double seconds) { return std::llround(seconds * static_cast<double>(DateTime::kTicksPerSecond)); }

// Where a headless run without a configured time started: this machine's clock when first asked.
Static<std::optional<DateTime>> headlessStart;

}  // namespace

DateTime DeviceClock::Now() {
    std::optional<DateTime> start = DeviceSettings::Current().localTime;
    if (!start) {
        if (!Application::exists() || !Application::current().options().headless) return SystemLocalTime();
        if (!headlessStart.get())
            headlessStart = SystemLocalTime().AddTicks(-ToTicks(Application::current().time().realtime));
        start = headlessStart.get();
    }
    return start->AddTicks(ToTicks(Application::current().time().realtime));
}

}  // namespace engine
