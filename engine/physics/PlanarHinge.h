#pragma once
// Private to engine/physics: a hinge for bodies that already stay in one plane. When both
// bodies can only turn about the hinge axis and cannot move along it (their own rotation and
// position locks hold the other axes), a hinge only has to keep the two anchors together
// within the plane and, when driven or at a limit, the angle: two solver rows, three with the
// angle, where a general hinge always solves five or six. The angle, the limits and the motor
// are the general hinge's, so the spring drive works on both alike.
#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

class PlanarHinge : public btHingeConstraint {
 public:
  using btHingeConstraint::btHingeConstraint;

  // The angle's range (rad, low <= high, the range may pass pi); set with the hinge's own
  // limits, whose stored ends only read within -pi..pi.
  void SetRange(bool use, btScalar low, btScalar high);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;

 private:
  bool useRange_ = false;
  btScalar low_ = 0, high_ = 0;
  // The step's limit state from getInfo1: how far the angle is past a limit (rad, negative
  // below the lower one), 0 within them.
  btScalar angle_ = 0;  // rad, read in the range, when there is one
  btScalar pastLimit_ = 0;
  bool angleRow_ = false;  // the step solves the angle too
};

}  // namespace engine::physics_detail
