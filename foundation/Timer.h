#pragma once
// A lap clock on the game's scaled time: each GetElapsedGameTime() returns the seconds since
// the previous reading (the first one since the lap mark, 0 at construction).
#include <chrono>

class Timer {
 public:
  float CurrentGameTime = 0;  // lap mark, seconds of scaled game time
  float GetElapsedGameTime();

 private:
  // Sets the lap mark to now and records the wall-clock launch time.
  void Start();
  std::chrono::system_clock::time_point ApplicationLaunchRealTime{};
};
