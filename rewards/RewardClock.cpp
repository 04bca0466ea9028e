/*
 * Tells the time in seconds, from the replacement function when one is set and from std::time
 * otherwise.
 */
#include "rewards/RewardClock.h"

#include <ctime>

namespace {
std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}
}  // namespace

std::int64_t RewardClock::Now() {
  return Clock() ? Clock()() : static_cast<std::int64_t>(std::time(nullptr));
}

void RewardClock::Set(std::function<std::int64_t()> clock) {
  Clock() = std::move(clock);
}
