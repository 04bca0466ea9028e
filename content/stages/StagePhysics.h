#pragma once
// The physics world the stages run in. The character is tuned at these settings, so the game,
// the headless trials, the tests and the benchmarks all build their world from here.
#include "engine/physics/PhysicsWorld.h"

inline engine::PhysicsSettings StagePhysics() {
  engine::PhysicsSettings settings;
  // With split impulse, 12 iterations hold the rig's joints and contacts as well as 20 do for
  // the share of timings that land, at about four fifths of the cost of a step.
  settings.solverIterations = 12;
  return settings;
}
