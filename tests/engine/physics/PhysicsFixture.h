/*
 * Gives physics tests a world to step and a record of the log lines that were not Info. TearDown
 * has to remove the sink that SetUp added, because its lambda holds a pointer to the fixture.
 */
#pragma once
// A real physics world with a ground whose top is at y = 0, stepped at the fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {

inline constexpr float Step = 0.02f;  // s

class PhysicsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The slab is 1 high, so a centre at -0.5 puts its top at 0.
    ground = world.CreateBody({.kind = BodyKind::Static, .position = {0, -0.5f, 0}});
    groundCollider = world.AddCollider(ground, {.shape = ShapeKind::Box, .size = {40, 1, 40}});
    sink = Log::AddSink([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info) warnings.push_back(line);
    });
    Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    Log::RemoveSink(sink);
    Log::SetConsoleEnabled(true);
  }

  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest step count, so 0.2 s gives 10 steps even if the float
    // quotient falls just below 10.
    for (int i = 0, n = static_cast<int>(seconds / Step + 0.5f); i < n; ++i) world.Step(Step);
  }

  BodyId Box(Vec3 position, float mass = 1, Vec3 size = Vec3{1}) {
    BodyId body = world.CreateBody({.position = position, .mass = mass});
    world.AddCollider(body, {.shape = ShapeKind::Box, .size = size});
    return body;
  }

  PhysicsWorld world;
  BodyId ground{};
  ColliderId groundCollider{};
  std::vector<std::string> warnings;
  int sink = 0;
};

}  // namespace engine::test
