#include "engine/platform/DateTime.h"

#include <cstdlib>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr int kLatestOffsetMinutes = 14 * 60;

// Days since 0001-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = year / 400;
    const int yearOfEra = year - static_cast<int>(era) * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 306;  // day 306 of year 0 (from March) is 0001-01-01
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t days) {
    days += 306;
    const std::int64_t era = days / 146097;
    const int dayOfEra = static_cast<int>(days - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth + (shiftedMonth < 10 ? 3 : -9);
    return {static_cast<int>(era * 400) + yearOfEra + (month <= 2 ? 1 : 0), month, day};
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `digits` decimal digits at `pos`, or fails.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t digits) {
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += digits;
    return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0 || fractionTicks < 0 ||
        fractionTicks >= kTicksPerSecond)
        return std::nullopt;
    const std::int64_t seconds = (hour * 60 + minute) * 60 + second;
    return DateTime{DaysFromCivil(year, month, day) * kTicksPerDay + seconds * kTicksPerSecond + fractionTicks};
}

std::string DateTime::RoundTripText() const {
    const std::int64_t days = wallTicks / kTicksPerDay;
    const std::int64_t inDay = wallTicks % kTicksPerDay;
    const Civil date = CivilFromDays(days);
    const std::int64_t seconds = inDay / kTicksPerSecond;
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", date.year, date.month, date.day,
                                   seconds / 3600, seconds / 60 % 60, seconds % 60, inDay % kTicksPerSecond);
    if (kind == Kind::Utc) return text + "Z";
    if (kind == Kind::Local) {
        const int offset = std::abs(offsetMinutes);
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    const auto year = Digits(text, pos, 4);
    if (!year || !Expect(text, pos, '-')) return std::nullopt;
    const auto month = Digits(text, pos, 2);
    if (!month || !Expect(text, pos, '-')) return std::nullopt;
    const auto day = Digits(text, pos, 2);
    if (!day || !Expect(text, pos, 'T')) return std::nullopt;
    const auto hour = Digits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) return std::nullopt;
    const auto minute = Digits(text, pos, 2);
    if (!minute || !Expect(text, pos, ':')) return std::nullopt;
    const auto second = Digits(text, pos, 2);
    if (!second) return std::nullopt;
    std::int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        std::int64_t scale = kTicksPerSecond;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            scale /= 10;
            fraction += (text[pos++] - '0') * scale;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
    }
    std::optional<DateTime> out = FromCivil(*year, *month, *day, *hour, *minute, *second, fraction);
    if (!out) return std::nullopt;
    if (Expect(text, pos, 'Z')) {
        out->kind = Kind::Utc;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos++] == '-' ? -1 : 1;
        const auto offsetHours = Digits(text, pos, 2);
        if (!offsetHours || !Expect(text, pos, ':')) return std::nullopt;
        const auto offsetMinutes = Digits(text, pos, 2);
        if (!offsetMinutes || *offsetMinutes > 59) return std::nullopt;
        const int offset = *offsetHours * 60 + *offsetMinutes;
        if (offset > kLatestOffsetMinutes) return std::nullopt;
        out->kind = Kind::Local;
        out->offsetMinutes = sign * offset;
    }
    if (pos != text.size()) return std::nullopt;
    return out;
}

std::int64_t TicksBetween(const DateTime& later, const DateTime& earlier) {
    if (later.kind == DateTime::Kind::Unspecified || earlier.kind == DateTime::Kind::Unspecified)
        return later.wallTicks - earlier.wallTicks;
    return later.UtcTicks() - earlier.UtcTicks();
}

}  // namespace engine
