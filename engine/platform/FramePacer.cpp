/*
 * Turns a clock reading and a frame rate into a wait, by stepping a remembered deadline one period
 * at a time.
 */
#include "engine/platform/FramePacer.h"

namespace engine {

double FramePacer::Delay(double now, int fps) {
  if (fps <= 0) {
    next_ = -1;
    return 0;
  }
  double period = 1.0 / fps;
  if (next_ < 0 || now > next_ + period) {
    next_ = now + period;
    return 0;
  }
  double delay = next_ > now ? next_ - now : 0;
  next_ += period;
  return delay;
}

}  // namespace engine
