#pragma once
// How a run of the character went, read from its state at the end: what a lose card tells the
// player and what the stage tools count. The clear score is the in-game layer's; a landing
// that held the pose is `Landed` whatever the score.
#include <cstdint>

enum class RunVerdict : uint8_t {
  Running,      // the run has not ended
  NoJump,       // it ended without a jump
  NoTuck,       // jumped but never pressed in the air: no flip
  OpenedEarly,  // came round short of upright: the tuck was let go too soon (or pressed late)
  OpenedLate,   // went over past upright, or still tucked at the touchdown: held too long
  HeadFirst,    // came down upside down: far short of (or far past) a whole turn
  Crashed,      // a body part hit something deadly
  Landed,       // landed a flip and held the pose
};

// The verdict's name as the tools print it ("openedEarly" ...).
const char* RunVerdictName(RunVerdict verdict);

// Reads an ended run. `turnDegrees` is the backward turn from the jump to the first touchdown
// (FlightRecord::TurnAtTouchdown); `flips` the flips counted; `tucked` whether the air press
// came. A failed landing is early or late by the side of the nearest whole turn it came down
// on, and head first beyond 120 degrees off it.
struct RunVerdictInput {
  bool ended = false;
  bool jumped = false;
  bool tucked = false;
  bool crashed = false;
  bool poseHeld = false;
  bool tuckedAtTouchdown = false;  // the tuck was still held when the body came down
  int flips = 0;
  float turnDegrees = 0;
};
RunVerdict JudgeRun(const RunVerdictInput& run);
