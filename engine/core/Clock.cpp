/*
 * Answers game code's time questions from the running Runtime's clock, narrowed to float; only
 * RealTime works without a Runtime.
 */
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Taken during static initialisation, before main.
const auto processStart = std::chrono::steady_clock::now();
const Clock& C() {
  return Runtime::Get().GetClock();
}
}  // namespace

float Time::DeltaTime() {
  // Inside a fixed step this is 0.02 whatever the frame's length.
  return static_cast<float>(C().inFixedStep ? Clock::FixedStep : C().deltaTime);
}
float Time::UnscaledDeltaTime() {
  return static_cast<float>(C().unscaledDeltaTime);
}
float Time::TimeScale() {
  return static_cast<float>(C().timeScale);
}
void Time::SetTimeScale(float scale) {
  // A negative scale becomes 0, so time can stop but not run backwards.
  Runtime::Get().GetClock().timeScale = scale < 0 ? 0 : scale;
}
float Time::GameTime() {
  return static_cast<float>(C().inFixedStep ? C().fixedTime : C().gameTime);
}
float Time::UnscaledTime() {
  return static_cast<float>(C().unscaledTime);
}
double Time::RealTime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}
uint64_t Time::FrameCount() {
  return C().frameCount;
}

}  // namespace engine
