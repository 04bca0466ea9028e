#pragma once
// Private to engine/physics: the hinge spring solved as a velocity drive. Each step the
// hinge's motor is asked for the velocity at which the implicit spring-damper torque
// k·(e - v·h) - d·v vanishes (e the angle error, h the step), with an impulse no larger than
// that torque at the current velocity, over the step. With damper 0 and a body at rest this is
// "reach error/h with at most k·|error|·h": a stiff spring closes the error in one step and
// brakes in the next instead of overshooting; a soft one acts as k·e with a little implicit
// damping (k·h). It stays stable at any strength, where an explicit torque k·e blows up on
// light bodies at 50 Hz.
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct MotorCommand {
  float targetVelocity = 0;  // rad/s of the hinge angle
  float maxImpulse = 0;      // N·m·s, >= 0
};

// angle in rad, angularVelocity in rad/s (both of the hinge angle), dt in s.
MotorCommand SpringMotor(const HingeSpring& spring, float angle, float angularVelocity, float dt);

}  // namespace engine
