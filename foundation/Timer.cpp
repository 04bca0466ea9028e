/*
 * Measures laps by moving the mark to each reading, so successive laps join without gap or
 * overlap.
 */
#include "foundation/Timer.h"

#include "engine/core/Clock.h"

float Timer::GetElapsedGameTime() {
  float now = engine::Time::GameTime();
  float lap = now - CurrentGameTime;
  CurrentGameTime = now;
  return lap;
}

void Timer::Start() {
  ApplicationLaunchRealTime = std::chrono::system_clock::now();
  CurrentGameTime = engine::Time::GameTime();
}
