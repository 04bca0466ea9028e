#include "engine/physics/HingeDrive.h"

#include <cmath>

namespace engine {

MotorCommand SpringMotor(const HingeSpring& spring, float angle, float angularVelocity, float dt) {
  float k = std::fmax(0.f, spring.strength);
  float d = std::fmax(0.f, spring.damper);
  float stiffness = k * dt + d;  // N·m·s/rad
  if (stiffness <= 0 || dt <= 0) return {};
  float error = spring.targetAngle * DegToRad - angle;
  // Velocity at which k·(error - v·dt) - d·v = 0: the spring-damper's implicit rest velocity.
  float target = k * error / stiffness;
  // The implicit torque if the velocity stayed as it is: at rest exactly k·|error|, and zero
  // when the hinge already moves at the target velocity, so it brakes rather than overshoots.
  float torque = std::fabs(k * error - stiffness * angularVelocity);  // N·m
  return {target, torque * dt};
}

}  // namespace engine
