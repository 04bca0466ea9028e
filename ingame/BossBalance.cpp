/*
 * Computes both drives from one stance alone, keeping no state between steps.
 */
#include "ingame/BossBalance.h"

#include <algorithm>

BossDrive BossBalance::Step(const BossStance& s) const {
  BossDrive drive;
  // With the default gains, a motionless lean of 0.05 rad asks for -45 N·m and gets -30.
  drive.uprightTorque = std::clamp(-(uprightStrength * s.lean + uprightDamping * s.leanRate),
                                   -maxUprightTorque, maxUprightTorque);
  drive.ankleLean = std::clamp(-(ankleGain * s.comAhead + ankleSpeedGain * s.comSpeed),
                               -maxAnkleLean, maxAnkleLean);
  return drive;
}
