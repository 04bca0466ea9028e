#pragma once
// The physical make-up of the ragdoll character: sizes, masses, joint limits, spring
// strengths, damping and speed bounds. One place for every number the tuning touches; the
// struct's defaults are the shipped backflip character, GainerMakeUp() the gainer's. Lengths in
// metres, masses in kilograms, angles in degrees, spring strengths in N·m/rad, damping in 1/s,
// speeds in rad/s. Both were tuned with tools/timing/tune_rig.py at the solver settings of
// content/stages/StagePhysics.h, scored on the timing grid and the shape of the shipped flip;
// the hips' spin bound and angular drag and the plant's angle were then set on the share of
// first-try timings that land (flip_timing spread, tools/stages/spread_table.sh).
struct RigTuning {
  // Masses. The feet's are switched by the rig itself (10 standing, 1 in the air, 1000 planted).
  // The torso and the head make one body (Character.cpp).
  float hipsMass = 1;
  float torsoMass = 1;
  float headMass = 0.3f;
  float thighMass = 0.37644f;
  float shinMass = 0.3f;
  float armMass = 0.22381f;
  float footMass = 10;
  // The hips act as a flywheel: the spin forced on them in the air must carry the limbs round.
  // kg·m² on every local axis.
  float hipsInertia = 0.38395f;

  // Spring strengths on the joints; the rig copies them when a run starts.
  float waistSpring = 421.28f;
  float thighSpring = 1381.9f;
  float kneeSpring = 1689.9f;
  float ankleSpring = 334.72f;
  float shoulderSpring = 112.27f;
  float sceneDamper = 3;  // overwritten with 0 by the rig's first step

  // Joint limits, min and max; the sign of each joint is written in Character.cpp.
  float waistMin = -49.633f, waistMax = 26.35f;
  float thighMin = -44.797f, thighMax = 62.134f;
  float kneeMin = -126.61f, kneeMax = 2;
  float ankleMin = -52.18f, ankleMax = 37.326f;
  float shoulderMin = -73.899f, shoulderMax = 200;

  // Feet: length of the sole (m) and how far its centre sits ahead of the ankle (m).
  float footLength = 0.5f;
  float footForwardOffset = -0.033634f;

  // Bodies.
  float angularDrag = 0.52702f;
  float linearDrag = 0;
  float friction = 1.4396f;
  // Limbs: well above the hips' bound, so that it never holds a joint back.
  float maxAngularSpeed = 25.684f;
  // Bounds the spin forced on the hips in the tuck: how fast the tucked body turns, and so how
  // much the turn at the landing changes with the moment of the open-up.
  float hipsMaxAngularSpeed = 11.5f;
  float hipsDrag = 3.0754f;
  float hipsAngularDrag = 8;

  // Feet that land opened up with the head within this many degrees of straight above them
  // plant: the landing holds where it lands.
  float plantWithinDegrees = 100;

  // Pose-check reference frame of the head (see Character.cpp): pitch of its reading frame
  // relative to the upper body.
  float headReferencePitch = 50;
};

// The gainer's make-up: its push is half the backflip's upward one and it travels forward, so
// it flies on a body of its own.
inline RigTuning GainerMakeUp() {
  RigTuning t;
  t.hipsMass = 1.6545f;
  t.torsoMass = 1;
  t.headMass = 0.3f;
  t.thighMass = 0.65296f;
  t.shinMass = 0.41976f;
  t.armMass = 1.9505f;
  t.hipsInertia = 0.99199f;
  t.waistSpring = 353.65f;
  t.thighSpring = 607.4f;
  t.kneeSpring = 2360.1f;
  t.ankleSpring = 141.54f;
  t.shoulderSpring = 136.65f;
  t.waistMin = -59.734f;
  t.waistMax = 39.272f;
  t.thighMin = -25.63f;
  t.thighMax = 54.683f;
  t.kneeMin = -168.16f;
  t.ankleMin = -44.792f;
  t.ankleMax = 44.001f;
  t.shoulderMin = -84.467f;
  t.shoulderMax = 190.21f;
  t.footLength = 0.44427f;
  t.footForwardOffset = -0.034032f;
  t.angularDrag = 1.7848f;
  t.linearDrag = 0.24259f;
  t.friction = 0.70855f;
  t.maxAngularSpeed = 43.146f;
  t.hipsMaxAngularSpeed = 16;
  t.hipsDrag = 1.1754f;
  t.hipsAngularDrag = 4.1718f;
  return t;
}
