// The ragdoll's cost: one physics step of the character on the flip sandbox (its fixed step,
// the world step and the contacts), and a whole headless run from the squat to the rest.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/stages/FlipSandbox.h"
#include "content/stages/FlipTrial.h"
#include "content/stages/StagePhysics.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSystem.h"
#include "player/PlayerViewModel.h"

namespace {

// A timing that lands a counted backflip with the shipped character.
FlipTiming Landing() {
  return FlipTiming{};
}

// Physics steps in `seconds`, rounded.
int Steps(double seconds) {
  return static_cast<int>(std::lround(seconds / engine::Clock::FixedStep));
}

// One frame holding one physics step through the shipped backflip: from the jump on, the press
// and the release in the air at their shipped times, the flight, the landing and the start of
// the rest (150 steps, 3 s). The scene is rebuilt, squatted and released outside the timed
// region.
void BM_CharacterPhysicsStep(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const FlipTiming timing = Landing();
  const int squatSteps = Steps(timing.releaseAt - timing.squatAt);
  const int tuckStep = Steps(timing.tuckAt - timing.releaseAt);
  const int openStep = Steps(timing.openAt - timing.releaseAt);
  auto physics = std::make_unique<engine::PhysicsSystem>(StagePhysics());
  auto runtime = std::make_unique<engine::Runtime>();
  PlayerViewModel* player = nullptr;
  int steps = 0;
  auto reset = [&] {
    runtime.reset();
    physics = std::make_unique<engine::PhysicsSystem>(StagePhysics());
    runtime = std::make_unique<engine::Runtime>();
    runtime->AddSystem(physics.get());
    StartFlipSandboxRun(BuildFlipSandboxStage(nullptr, JumpStyle::Backflip));
    player = engine::GameObject::FindComponent<PlayerViewModel>();
    runtime->Frame(engine::Clock::FixedStep);
    player->QueueMouseDown();
    for (int i = 0; i < squatSteps; ++i) runtime->Frame(engine::Clock::FixedStep);
    player->QueueMouseUp();
    steps = 0;
  };
  reset();
  for (auto _ : state) {
    if (steps == tuckStep) player->QueueMouseDown();
    if (steps == openStep) player->QueueMouseUp();
    runtime->Frame(engine::Clock::FixedStep);
    if (++steps == 150) {
      state.PauseTiming();
      reset();
      state.ResumeTiming();
    }
  }
  runtime->RemoveSystem(physics.get());
}
BENCHMARK(BM_CharacterPhysicsStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A whole run at 60 frames per second until the body rests and the run finishes; the counter
// is game time over wall time.
void BM_WholeHeadlessRun(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  double gameSeconds = 0;
  for (auto _ : state) {
    const FlipOutcome o = RunFlipTrial(Landing());
    gameSeconds += static_cast<double>(o.frames) / 60;
    benchmark::DoNotOptimize(o.score);
  }
  state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeHeadlessRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
