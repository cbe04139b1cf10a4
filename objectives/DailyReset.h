#pragma once

#include <cstdint>

// The daily objectives start again each calendar day: the counters, the fingerprints of the
// sets collected today and the attained flags go back to zero, and the reset time is noted.
// The caller decides that the day has changed (CommonFunction::compDailyTime).
namespace DailyReset {
inline constexpr int kObjectiveSlots = 10;
// Resets the day's state in the store; `now` becomes the reset time.
void resetDay(int64_t now);
}  // namespace DailyReset
