#pragma once
// The physical make-up of the ragdoll character: sizes, masses, joint limits, spring
// strengths, damping and speed bounds. One place for every number the tuning touches; the
// defaults are the shipped character. Lengths in metres, masses in kilograms, angles in
// degrees, spring strengths in N·m/rad, damping in 1/s, speeds in rad/s.
// The world's solver settings it was tuned at are in content/stages/StagePhysics.h.
struct RigTuning {
  // Masses. The feet's are switched by the rig itself (10 standing, 1 in the air).
  float hipsMass = 2.5141f;
  float torsoMass = 0.97879f;
  float headMass = 0.33547f;
  float thighMass = 0.39429f;
  float shinMass = 4.7067f;
  float armMass = 1.8701f;
  float footMass = 10;
  // The hips act as a flywheel: the spin forced on them each step must carry the limbs round
  // instead of being absorbed by the joint solver. kg·m² on every local axis.
  float hipsInertia = 0.1013f;

  // Spring strengths on the joints; the rig copies them when a run starts.
  float waistSpring = 45.844f;
  float thighSpring = 284.93f;
  float kneeSpring = 612.9f;
  float ankleSpring = 72.007f;
  float shoulderSpring = 93.038f;
  float sceneDamper = 3;  // overwritten with 0 by the rig's first step

  // Joint limits, min and max; the sign of each joint is written in Character.cpp.
  float waistMin = -58.233f, waistMax = 30;
  float thighMin = -30, thighMax = 57.279f;
  float kneeMin = -175, kneeMax = 2;
  float ankleMin = -60, ankleMax = 45;
  float shoulderMin = -72.329f, shoulderMax = 200;
  float neckLimit = 5;  // undriven, ± this

  // Feet: length of the sole (m) and how far its centre sits ahead of the ankle (m); a heel
  // behind the ankle resists falling backwards.
  float footLength = 0.5f;
  float footForwardOffset = 0.037977f;

  // Bodies.
  float angularDrag = 1.4292f;
  float linearDrag = 0.22256f;
  float friction = 1.4189f;
  float maxAngularSpeed = 25.262f;          // limbs: a lower bound than the hips' breaks the joints
  float hipsMaxAngularSpeed = 74.783f;  // bounds the forced spin
  float hipsDrag = 3.8817f;
  float hipsAngularDrag = 0.071204f;

  // Pose-check reference frames (see Character.cpp): pitch of the head's and the feet's
  // reading frames relative to the body part when the character stands upright.
  float headReferencePitch = 62.5f;
  float footReferencePitch = -75;
};
