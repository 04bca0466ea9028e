#pragma once
// The boss's balance controller: from how the boss stands in one physics step, the drive of
// that step. Two strategies, each bounded:
// - the hip strategy: a torque on the hips about the side axis that turns them back upright,
//   a spring and damper on the hips' lean, capped at maxUprightTorque (a boss leaning so far
//   that its weight needs more torque than that goes over);
// - the ankle strategy: both ankles lean the body against the drift of its centre of mass
//   from the middle of the feet, by at most maxAnkleLean.
// The boss moves in the plane of its facing and up; every quantity is a signed component in
// that plane. Angles in radians unless named in degrees, lengths in metres.

struct BossStance {
  float lean = 0;      // rad, the hips' up axis from the world's up; + leans forward
  float leanRate = 0;  // rad/s; + turns forward
  float comAhead = 0;  // m, the centre of mass ahead (+) of the middle of the feet
  float comSpeed = 0;  // m/s of the centre of mass along the facing; + forward
};

struct BossDrive {
  float uprightTorque = 0;  // N·m about the side axis; + pitches the hips forward
  float ankleLean = 0;      // degrees added to both ankles' standing angle; + leans forward
};

struct BossBalance {
  float uprightStrength = 900;  // N·m/rad
  float uprightDamping = 90;    // N·m·s/rad
  float maxUprightTorque = 30;  // N·m
  float ankleGain = 60;         // degrees of lean per metre of centre-of-mass drift
  float ankleSpeedGain = 12;    // degrees of lean per m/s of drift
  float maxAnkleLean = 10;      // degrees

  BossDrive Step(const BossStance& stance) const;
};
