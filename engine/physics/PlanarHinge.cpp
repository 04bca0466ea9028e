#include "engine/physics/PlanarHinge.h"

#include <cmath>

namespace engine::physics_detail {

namespace {

constexpr btScalar Pi = SIMD_PI;

// An angle (rad) read in the range centred on `centre`: centre - pi .. centre + pi.
btScalar Around(btScalar angle, btScalar centre) {
  btScalar r = std::fmod(angle - centre + Pi, 2 * Pi);
  if (r <= 0) r += 2 * Pi;
  return centre + r - Pi;
}

void Put(btScalar* row, const btVector3& v) {
  row[0] = v.x();
  row[1] = v.y();
  row[2] = v.z();
}

}  // namespace

void PlanarHinge::SetRange(bool use, btScalar low, btScalar high) {
  useRange_ = use && low <= high;
  low_ = low;
  high_ = high;
}

void PlanarHinge::getInfo1(btConstraintInfo1* info) {
  pastLimit_ = 0;
  if (useRange_) {
    angle_ = Around(getHingeAngle(getRigidBodyA().getCenterOfMassTransform(),
                                  getRigidBodyB().getCenterOfMassTransform()),
                    (low_ + high_) / 2);
    if (angle_ < low_) pastLimit_ = angle_ - low_;
    if (angle_ > high_) pastLimit_ = angle_ - high_;
  }
  angleRow_ = getEnableAngularMotor() || pastLimit_ != 0;
  info->m_numConstraintRows = angleRow_ ? 3 : 2;
  info->nub = 6 - info->m_numConstraintRows;
}

void PlanarHinge::getInfo2(btConstraintInfo2* info) {
  const btTransform& bodyA = getRigidBodyA().getCenterOfMassTransform();
  const btTransform& bodyB = getRigidBodyB().getCenterOfMassTransform();
  const btTransform frameA = bodyA * getAFrame();
  const btTransform frameB = bodyB * getBFrame();
  const btVector3 axis = frameA.getBasis().getColumn(2);
  const btVector3 pivotA = frameA.getOrigin(), pivotB = frameB.getOrigin();
  const btVector3 armA = pivotA - bodyA.getOrigin(), armB = pivotB - bodyB.getOrigin();
  const btScalar k = info->fps * info->erp;
  const int skip = info->rowskip;

  // The anchors meet along two directions across the axis.
  btVector3 across[2];
  btPlaneSpace1(axis, across[0], across[1]);
  for (int row = 0; row < 2; ++row) {
    const btVector3& d = across[row];
    Put(info->m_J1linearAxis + row * skip, d);
    Put(info->m_J1angularAxis + row * skip, armA.cross(d));
    if (info->m_J2linearAxis) {
      Put(info->m_J2linearAxis + row * skip, -d);
      Put(info->m_J2angularAxis + row * skip, -armB.cross(d));
    }
    info->m_constraintError[row * skip] = k * (pivotB - pivotA).dot(d);
  }
  if (!angleRow_) return;

  // The angle: its rate is the bodies' relative turn about the axis, A's minus B's.
  const int at = 2 * skip;
  Put(info->m_J1angularAxis + at, axis);
  if (info->m_J2angularAxis) Put(info->m_J2angularAxis + at, -axis);
  btScalar motor = getEnableAngularMotor() ? getMotorTargetVelocity() : 0;
  // Within the range the motor may not drive the angle past its ends during the step.
  if (useRange_ && pastLimit_ == 0)
    motor = btClamped(motor, (low_ - angle_) * info->fps, (high_ - angle_) * info->fps);
  if (pastLimit_ == 0) {
    info->m_constraintError[at] = motor;
    info->m_lowerLimit[at] = -getMaxMotorImpulse();
    info->m_upperLimit[at] = getMaxMotorImpulse();
    return;
  }
  // Past a limit the row only pushes back, towards the range, where the motor may help.
  const bool below = pastLimit_ < 0;
  const bool motorHelps = below ? motor > 0 : motor < 0;
  info->m_constraintError[at] = -k * pastLimit_ + (motorHelps ? motor : 0);
  info->m_lowerLimit[at] = below ? 0 : -SIMD_INFINITY;
  info->m_upperLimit[at] = below ? SIMD_INFINITY : 0;
}

}  // namespace engine::physics_detail
