#pragma once
// The one clock of the day rules (sign-in calendar): seconds since 1970-01-01 UTC, read in the
// process's local time zone by the calendar-day arithmetic (AdShow::AdDayDiff). The system
// clock unless a test sets its own. Main loop only.
#include <cstdint>
#include <functional>

class RewardClock {
 public:
  static std::int64_t Now();
  // An empty function puts the system clock back.
  static void Set(std::function<std::int64_t()> clock);
};
