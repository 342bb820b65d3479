#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/DateTime.h"

namespace game {

// Where a calendar of daily rewards stands: the day that can be claimed now (0: none) and the last day
// claimed in the current streak (0: none).
struct CalendarPosition {
    int availableReward = 0;
    int lastReward = 0;
};

// A claim opens 24 hours after the previous one; the streak holds while the next claim comes less than
// 48 hours after it, and the calendar starts again after its last day. `now` already carries the debug
// offset. A stored day past the calendar's end counts as its end.
CalendarPosition CheckCalendar(const std::optional<engine::DateTime>& lastClaim, int lastReward,
                               const engine::DateTime& now, int days);

// Ticks until the next claim opens; zero or negative when it is due.
std::int64_t TicksUntilNextClaim(const engine::DateTime& lastClaim, const engine::DateTime& now);

// "HH:mm:ss" of a span, the hours within the day (0-23).
std::string FormattedTime(std::int64_t ticks);

}  // namespace game
