/*
 * Tests the date arithmetic behind the daily rewards without a scene or saved keys. The main test
 * is a table: each row gives a claim time, the last day claimed and the current time, and expects
 * the day now open (0 for none) and the last day after correction. The second test covers the
 * countdown to the next claim and its formatted text.
 */
#include <gtest/gtest.h>

#include "menus/rewards/RewardCalendar.h"

namespace {

using engine::DateTime;
using game::CalendarPosition;
using game::CheckCalendar;

// The parsed value is dereferenced unchecked, so pass well-formed literals only.
DateTime At(const char* text) { return *DateTime::Parse(text); }

struct Case {
    const char* what;
    const char* claim;  // nullptr: never claimed
    int lastReward;
    const char* now;
    int available;
    int last;
};

// A calendar of seven days.
TEST(RewardCalendar, DayArithmetic) {
    // Under 24 hours nothing opens; from 24 up to but not including 48 the next day does; from 48
    // the calendar restarts at day 1 with last 0. A clock set back 25 hours also opens the next
    // day. A stored 12 is read as 7, the last day, and -4 as 0.
    const Case cases[] = {
        {"never claimed", nullptr, 0, "2024-03-10T10:00:00+01:00", 1, 0},
        {"23:59 later", "2024-03-10T10:00:00+01:00", 3, "2024-03-11T09:59:00+01:00", 0, 3},
        {"24:00 later", "2024-03-10T10:00:00+01:00", 3, "2024-03-11T10:00:00+01:00", 4, 3},
        {"47:59 later", "2024-03-10T10:00:00+01:00", 3, "2024-03-12T09:59:00+01:00", 4, 3},
        {"48:00 later", "2024-03-10T10:00:00+01:00", 3, "2024-03-12T10:00:00+01:00", 1, 0},
        {"clock set back 25 h", "2024-03-10T10:00:00+01:00", 3, "2024-03-09T09:00:00+01:00", 4, 3},
        // 23.5 real hours, though the wall clock moved 24.5 when it went forward.
        {"spring forward", "2024-03-30T10:00:00+01:00", 3, "2024-03-31T10:30:00+02:00", 0, 3},
        // 24.5 real hours, though the wall clock moved 23.5 when it went back.
        {"autumn back", "2024-10-26T10:00:00+02:00", 3, "2024-10-27T09:30:00+01:00", 4, 3},
        {"other zone, same instant", "2024-03-10T10:00:00+01:00", 3, "2024-03-11T09:00:00Z", 4, 3},
        {"last day, 25 h later", "2024-03-10T10:00:00+01:00", 7, "2024-03-11T11:00:00+01:00", 1, 0},
        {"last day, same day", "2024-03-10T10:00:00+01:00", 7, "2024-03-10T20:00:00+01:00", 0, 7},
        {"stored past the end, next day", "2024-03-10T10:00:00+01:00", 12, "2024-03-11T11:00:00+01:00", 1, 0},
        {"stored past the end, same day", "2024-03-10T10:00:00+01:00", 12, "2024-03-10T11:00:00+01:00", 0, 7},
        {"stored below zero", "2024-03-10T10:00:00+01:00", -4, "2024-03-11T11:00:00+01:00", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<DateTime> claim = c.claim ? std::optional(At(c.claim)) : std::nullopt;
        // The 7 is the calendar's length, so day 7 is followed by day 1.
        const CalendarPosition position = CheckCalendar(claim, c.lastReward, At(c.now), 7);
        EXPECT_EQ(position.availableReward, c.available);
        EXPECT_EQ(position.lastReward, c.last);
    }
}

TEST(RewardCalendar, CountdownToTheNextClaim) {
    const DateTime claim = At("2024-03-10T10:00:00+01:00");
    // One second after the claim, 24 h less 1 s remain.
    EXPECT_EQ(game::FormattedTime(game::TicksUntilNextClaim(claim, At("2024-03-10T10:00:01+01:00"))), "23:59:59");
    EXPECT_EQ(game::FormattedTime(game::TicksUntilNextClaim(claim, At("2024-03-11T09:59:00+01:00"))), "00:01:00");
    // Zero or less means the claim is due, which is the case from exactly 24 hours on.
    EXPECT_LE(game::TicksUntilNextClaim(claim, At("2024-03-11T10:00:00+01:00")), 0);
}

}  // namespace
