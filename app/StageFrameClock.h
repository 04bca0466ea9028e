#pragma once
// The window's clock while a stage runs: real time turned into whole frames of one fixed
// length. The game only ever advances by those fixed frames (the very frames a headless run
// or a replay plays, so a run recorded in a window replays bit for bit), and as many of them
// as the real time since the last call holds, so a slow frame is made up by the next call
// instead of playing the stage in slow motion. What is left of a frame is carried to the next
// call; a stall longer than MaxOwedSeconds is let go (the stage then slows for that stall
// rather than rushing through a long burst of frames).
class StageFrameClock {
 public:
  static constexpr double MaxOwedSeconds = 0.25;

  // Counts from `now` (s): nothing before it is owed.
  void Restart(double now);
  // Whole frames of `frameSeconds` owed at `now` (s), taken off what is owed; 0 while less
  // than one frame has passed (wait WaitSeconds, then ask again).
  int Due(double now, double frameSeconds);
  // Seconds until one frame of `frameSeconds` is owed.
  double WaitSeconds(double frameSeconds) const;

 private:
  double last_ = 0;  // s, the time of the last call
  double owed_ = 0;  // s of real time not played yet
};
