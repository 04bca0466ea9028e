#pragma once
// Spaces frames evenly at a target rate. Pure arithmetic on a clock in seconds, so it can be
// checked without sleeping: the caller sleeps for what Delay answers.
namespace engine {

class FramePacer {
 public:
  // Seconds to wait at time `now` (s) so that frames start 1/fps apart. 0 when unpaced
  // (fps <= 0) or late; more than a whole frame late restarts the rhythm instead of
  // rushing frames to catch up.
  double Delay(double now, int fps);

 private:
  double next_ = -1;  // when the next frame may start (s); negative: no rhythm yet
};

}  // namespace engine
