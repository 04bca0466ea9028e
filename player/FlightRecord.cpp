/*
 * Condenses one jump into a few numbers: Begin resets the record, then each Step advances a
 * counter whose values mark take-off and touchdown, and AirTime turns the gap between those marks
 * into seconds.
 */
#include "player/FlightRecord.h"

#include <algorithm>
#include <cmath>

void FlightRecord::Begin(float surfaceY, float stepSeconds) {
  *this = FlightRecord{};
  begun_ = true;
  surfaceY_ = surfaceY;
  step_ = stepSeconds;
}

void FlightRecord::Step(const Sample& s) {
  if (!begun_) return;
  if (!HasTouchedDown()) {
    if (steps_ > 0) {
      float d = s.pitchDegrees - lastPitch_;
      // Takes the short way round the ±180 seam: from 170 to -170, d is -340 and becomes 20.
      d -= 360 * std::round(d / 360);
      turn_ += d;
    }
    lastPitch_ = s.pitchDegrees;
  }
  ++steps_;
  if (!HasTakenOff()) {
    if (!s.touching) takeOff_ = steps_;
    return;
  }
  if (feetDown_) return;
  if (s.inverted) {
    const float clearance = s.headLowest - surfaceY_;
    clearance_ = clearance_ ? std::min(*clearance_, clearance) : clearance;
  }
  if (!HasTouchedDown() && s.touching) touchdown_ = steps_;
  if (s.footTouching) {
    feetDown_ = true;
    return;
  }
  contacts_ += s.partsBegan;
}

float FlightRecord::AirTime() const {
  if (!HasTakenOff()) return 0;
  return static_cast<float>((HasTouchedDown() ? touchdown_ : steps_) - takeOff_) * step_;
}

std::optional<float> FlightRecord::HeadClearance() const {
  return clearance_;
}
