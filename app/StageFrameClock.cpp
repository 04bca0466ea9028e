#include "app/StageFrameClock.h"

#include <algorithm>
#include <cmath>

void StageFrameClock::Restart(double now) {
  last_ = now;
  owed_ = 0;
}

int StageFrameClock::Due(double now, double frameSeconds) {
  // A clock that went back (or was not finite) owes nothing.
  const double passed = std::isfinite(now) && now > last_ ? now - last_ : 0;
  last_ = std::isfinite(now) ? now : last_;
  owed_ = std::min(owed_ + passed, MaxOwedSeconds);
  // The small tolerance keeps a frame that took exactly frameSeconds from being counted 0.
  const int frames = static_cast<int>(std::floor((owed_ + 1e-9) / frameSeconds));
  owed_ = std::max(0.0, owed_ - frames * frameSeconds);
  return frames;
}

double StageFrameClock::WaitSeconds(double frameSeconds) const {
  return std::max(0.0, frameSeconds - owed_);
}
