#pragma once
// A running Runtime with frames of 1/60 s.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace engine {

class RxFixture : public ::testing::Test {
 protected:
  static constexpr double Dt = 1.0 / 60;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(Dt);
  }
  Runtime runtime;
};

}  // namespace engine
