/*
 * Looks up a squat joint angle by index in one of two fixed tables; the gainer flag wins when both
 * flags are set, and with neither the answer is 0 for every index.
 */
#include "player/Flips.h"

#include <cassert>

namespace {

constexpr float BackflipTable[4] = {70, -80, 20, -40};  // degrees: thigh, knee, ankle, shoulder
constexpr float GainerTable[4] = {110, -75, 20, -40};

}  // namespace

float Flips::Flip(int count) const {
  if (gainer) return GainerSquat(count);
  if (backflip) return BackflipSquat(count);
  return 0;
}

float Flips::BackflipSquat(int count) const {
  assert(count >= 0 && count < 4 && "a squat angle index is 0..3");
  return BackflipTable[count];
}

float Flips::GainerSquat(int count) const {
  assert(count >= 0 && count < 4 && "a squat angle index is 0..3");
  return GainerTable[count];
}
