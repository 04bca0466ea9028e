#pragma once
// The physics world the stages run in. The character is tuned at these settings, so the game,
// the headless trials, the tests and the benchmarks all build their world from here.
#include "engine/physics/PhysicsWorld.h"

inline engine::PhysicsSettings StagePhysics() {
  engine::PhysicsSettings settings;
  // 6 iterations with split impulse, at about half the cost of 20 per step. The character's
  // landings depend on the count it was tuned at: change it only together with the rig's tuning.
  settings.solverIterations = 6;
  // The character's bodies turn about its side axis only: the gyroscopic term adds cost and no
  // motion.
  settings.gyroscopicForces = false;
  // A stage has a few dozen bodies; pools sized for thousands took longer to set up than a
  // whole step.
  settings.pairPool = 256;
  return settings;
}
