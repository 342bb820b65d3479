#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar reading as a phone keeps it: the wall clock in 100 ns ticks since 0001-01-01 00:00 and what
// that reading is relative to (the local zone with its offset, UTC, or nothing said).
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerHour = kTicksPerSecond * 3600;
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    std::int64_t wallTicks = 0;
    Kind kind = Kind::Unspecified;
    int offsetMinutes = 0;  // Local only: the wall clock minus UTC

    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour, int minute, int second,
                                             std::int64_t fractionTicks = 0);
    static DateTime Local(std::int64_t wallTicks, int offsetMinutes) { return {wallTicks, Kind::Local, offsetMinutes}; }

    DateTime AddTicks(std::int64_t ticks) const { return {wallTicks + ticks, kind, offsetMinutes}; }
    // The instant: the wall clock less its offset (an unspecified reading counts as UTC).
    std::int64_t UtcTicks() const {
        return wallTicks - static_cast<std::int64_t>(offsetMinutes) * 60 * kTicksPerSecond;
    }

    // "yyyy-MM-ddTHH:mm:ss.fffffff" then "+01:00", "Z" or nothing, by kind: always seven fraction digits.
    std::string RoundTripText() const;
    // ISO 8601 "yyyy-MM-ddTHH:mm:ss", an optional fraction of up to seven digits, then an optional "Z" or
    // "+HH:mm"/"-HH:mm"; nothing else (no spaces, no out-of-range fields). Reads back RoundTripText exactly.
    static std::optional<DateTime> Parse(std::string_view text);

    bool operator==(const DateTime&) const = default;
};

// later - earlier in ticks. Instants are compared, so a change of offset (daylight saving) costs no hour;
// when either reading has no zone, there is nothing to compare but the wall clocks.
std::int64_t TicksBetween(const DateTime& later, const DateTime& earlier);

}  // namespace engine
