#pragma once
// A running Runtime. Frames of 1/8 s keep the sums of frame times exact.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace engine {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr double Eighth = 0.125;
  void Frames(int n, double dt = Eighth) {
    for (int i = 0; i < n; ++i) runtime.Frame(dt);
  }
  Runtime runtime;
};

}  // namespace engine
