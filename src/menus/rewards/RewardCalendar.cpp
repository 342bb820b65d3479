/*
 * Turns the last claim time, the streak's day and the current time into a calendar position, and
 * formats the wait for the countdown. It works on its arguments alone and stores nothing.
 */
#include "menus/rewards/RewardCalendar.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace game {

using engine::DateTime;

CalendarPosition CheckCalendar(const std::optional<DateTime>& lastClaim, int lastReward, const DateTime& now,
                               int days) {
    CalendarPosition out{0, std::clamp(lastReward, 0, std::max(days, 0))};
    // Without a recorded claim, day 1 is offered whatever day is stored.
    if (!lastClaim) {
        out.availableReward = 1;
        return out;
    }
    // A clock set back counts like the same time forward.
    const std::int64_t wholeDays = std::llabs(engine::TicksBetween(now, *lastClaim)) / DateTime::kTicksPerDay;
    if (wholeDays == 0) return out;
    // The division drops part days: with 7 days and day 3 claimed, 30 hours count as 1 and offer
    // day 4, while 48 hours count as 2 and restart.
    if (wholeDays == 1 && out.lastReward < days) {
        out.availableReward = out.lastReward + 1;
        return out;
    }
    return {1, 0};  // the streak is broken, or the calendar is done
}

std::int64_t TicksUntilNextClaim(const DateTime& lastClaim, const DateTime& now) {
    return engine::TicksBetween(lastClaim, now) + DateTime::kTicksPerDay;
}

std::string FormattedTime(std::int64_t ticks) {
    const std::int64_t seconds = ticks / DateTime::kTicksPerSecond;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace game
