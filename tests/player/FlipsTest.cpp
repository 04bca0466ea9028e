/*
 * Reads the squat angles by index for each combination of the two flags: zeros with neither set,
 * and with both set exactly the gainer's four values, never a mix.
 */
#include <gtest/gtest.h>

#include "player/Flips.h"

namespace {

TEST(Flips, EachStyleAnswersItsSquatTableAndGainerWinsOverBackflip) {
  Flips none, back, gain, both;
  back.backflip = true;
  gain.gainer = true;
  both.backflip = both.gainer = true;
  const float backflip[4] = {70, -80, 20, -40};
  const float gainer[4] = {110, -75, 20, -40};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(none.Flip(i), 0) << i;
    EXPECT_EQ(back.Flip(i), backflip[i]) << i;
    EXPECT_EQ(gain.Flip(i), gainer[i]) << i;
    EXPECT_EQ(both.Flip(i), gainer[i]) << i;
  }
}

}  // namespace
