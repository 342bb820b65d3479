#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/ContentError.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/DeviceSettings.h"
#include "support/TestApp.h"

namespace {

using engine::DateTime;

std::unique_ptr<engine::Application> AppWithDevice(const testing_support::TempDir& data, nlohmann::json device) {
    engine::AppOptions options;
    options.contentDir = data.path();
    options.dataDir = data.path();
    options.settings = {{"device", std::move(device)}};
    return std::make_unique<engine::Application>(options);
}

TEST(DeviceClock, StartsAtTheConfiguredTimeAndRunsOnTheRealTimeClock) {
    testing_support::TempDir data;
    auto app = AppWithDevice(data, {{"localTime", "2024-03-10T10:00:00+01:00"}});
    EXPECT_EQ(engine::DeviceClock::Now().RoundTripText(), "2024-03-10T10:00:00.0000000+01:00");
    app->RunFor(2.0);
    EXPECT_EQ(engine::DeviceClock::Now().RoundTripText(), "2024-03-10T10:00:02.0000000+01:00");
    // The pause stops the game clock, not the phone's.
    engine::Time::SetTimeScale(0.0f);
    app->RunFor(1.0);
    EXPECT_EQ(engine::DeviceClock::Now().RoundTripText(), "2024-03-10T10:00:03.0000000+01:00");
}

TEST(DeviceClock, AUtcSettingIsALocalZoneOfOffsetZero) {
    testing_support::TempDir data;
    auto app = AppWithDevice(data, {{"localTime", "2024-03-10T10:00:00Z"}});
    EXPECT_EQ(engine::DeviceClock::Now().RoundTripText(), "2024-03-10T10:00:00.0000000+00:00");
}

TEST(DeviceClock, WithoutTheSettingStartsAtThisMachinesLocalClock) {
    testing_support::TempDir data;
    auto app = AppWithDevice(data, nlohmann::json::object());
    const DateTime now = engine::DeviceClock::Now();
    const std::time_t unixNow = std::time(nullptr);
    constexpr std::int64_t kUnixEpochTicks = 621355968000000000;  // 1970-01-01, by Python's datetime
    EXPECT_EQ(now.kind, DateTime::Kind::Local);
    EXPECT_NEAR(static_cast<double>((now.UtcTicks() - kUnixEpochTicks) / DateTime::kTicksPerSecond),
                static_cast<double>(unixNow), 2.0);
    // Headless, it then runs on the virtual clock: an hour passes in no time.
    app->RunFor(3600.0);
    EXPECT_NEAR(static_cast<double>(engine::TicksBetween(engine::DeviceClock::Now(), now)),
                static_cast<double>(DateTime::kTicksPerHour), static_cast<double>(DateTime::kTicksPerSecond));
}

TEST(DeviceClock, TheSettingNeedsAZone) {
    const char* bad[] = {"2024-03-10T10:00:00", "tomorrow", "2024-03-10T10:00:00+25:00"};
    for (const char* text : bad) {
        const nlohmann::json device = {{"localTime", text}};
        const engine::SettingsReader reader(device, "test.json", "device");
        EXPECT_THROW(engine::DeviceSettings::From(reader), engine::ContentError) << text;
    }
}

}  // namespace
