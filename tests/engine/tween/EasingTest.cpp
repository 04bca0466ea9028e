/*
 * Checks EasingValue in two ways: against a table of exact values at chosen points, and by
 * properties that hold along a whole curve. The table catches a wrong formula, the end checks run
 * over the enum's range, and a sweep of 101 samples tests how far two of the curves leave the
 * range 0 to 1.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct EasingCase {
  Easing easing;
  const char* name;
  float u;
  double expected;  // from the closed form of the curve
};

// Reference values worked out by hand from each curve's definition.
const EasingCase Cases[] = {
    {Easing::Linear, "Linear", 0.3f, 0.3},
    {Easing::InQuad, "InQuad", 0.5f, 0.25},
    {Easing::OutQuad, "OutQuad", 0.5f, 0.75},
    {Easing::OutQuad, "OutQuad", 0.25f, 0.4375},
    {Easing::InOutQuad, "InOutQuad", 0.25f, 0.125},
    {Easing::InCubic, "InCubic", 0.5f, 0.125},
    {Easing::OutCubic, "OutCubic", 0.5f, 0.875},
    {Easing::InOutCubic, "InOutCubic", 0.25f, 0.0625},
    {Easing::InOutCubic, "InOutCubic", 0.75f, 0.9375},
    {Easing::OutQuint, "OutQuint", 0.5f, 0.96875},
    {Easing::OutCirc, "OutCirc", 0.5f, 0.8660254037844386},  // sqrt(3)/2
    {Easing::OutBounce, "OutBounce", 0.2f, 0.3025},          // 7.5625 * 0.04
    {Easing::OutBounce, "OutBounce", 0.5f, 0.765625},
    {Easing::OutBounce, "OutBounce", 0.8f, 0.94},
    {Easing::OutBack, "OutBack", 0.5f, 1.0876975},
    // s = 1.70158 * 1.525; first half (2u)^2 ((s + 1) 2u - s) / 2
    {Easing::InOutBack, "InOutBack", 0.25f, -0.0996818437},
    {Easing::InOutBack, "InOutBack", 0.75f, 1.0996818437},
    {Easing::InOutBack, "InOutBack", 0.5f, 0.5},
};

TEST(Easing, MatchesTheClosedFormAtSamplePoints) {
  // The tolerance leaves room for float arithmetic, while the expected values are doubles. The
  // name is printed to tell which curve failed.
  for (const EasingCase& c : Cases)
    EXPECT_NEAR(EasingValue(c.easing, c.u), c.expected, 2e-6) << c.name << " at " << c.u;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Counts on InOutBack being the last enumerator and on values without gaps. A curve added after
  // it is not covered until this bound moves.
  for (int i = 0; i <= static_cast<int>(Easing::InOutBack); ++i) {
    auto e = static_cast<Easing>(i);
    EXPECT_NEAR(EasingValue(e, 0), 0, 1e-6) << i;
    EXPECT_NEAR(EasingValue(e, 1), 1, 1e-6) << i;
  }
}

TEST(Easing, InOutBackOvershootsBothEndsAndBounceStaysInside) {
  // Each minimum starts at 1 and each maximum at 0, so the samples at the two ends already replace
  // them.
  float low = 1, high = 0, bounceLow = 1, bounceHigh = 0;
  for (int i = 0; i <= 100; ++i) {
    float u = i / 100.f;
    low = std::fmin(low, EasingValue(Easing::InOutBack, u));
    high = std::fmax(high, EasingValue(Easing::InOutBack, u));
    bounceLow = std::fmin(bounceLow, EasingValue(Easing::OutBounce, u));
    bounceHigh = std::fmax(bounceHigh, EasingValue(Easing::OutBounce, u));
  }
  // Sample 25 is u = 0.25, where the table gives about -0.0997, and sample 75 gives about 1.0997,
  // so both bounds are met with a small margin.
  EXPECT_LT(low, -0.09f);
  EXPECT_GT(high, 1.09f);
  EXPECT_GE(bounceLow, 0);
  EXPECT_LE(bounceHigh, 1.f + 1e-6f);
}

}  // namespace
}  // namespace engine
