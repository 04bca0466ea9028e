// The ragdoll's cost: one physics step of the character on the flip sandbox (its fixed step,
// the world step and the contacts), and a whole headless run from the squat to the rest.
#include <benchmark/benchmark.h>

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

// One frame holding one physics step, with the character airborne and tumbling: the scene is
// rebuilt every 150 steps (3 s), from the jump on, outside the timed region.
void BM_CharacterPhysicsStep(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  auto physics = std::make_unique<engine::PhysicsSystem>(StagePhysics());
  auto runtime = std::make_unique<engine::Runtime>();
  int steps = 0;
  auto reset = [&] {
    runtime.reset();
    physics = std::make_unique<engine::PhysicsSystem>(StagePhysics());
    runtime = std::make_unique<engine::Runtime>();
    runtime->AddSystem(physics.get());
    StartFlipSandboxRun(BuildFlipSandboxStage(nullptr, JumpStyle::Backflip));
    PlayerViewModel* p = engine::GameObject::FindComponent<PlayerViewModel>();
    runtime->Frame(engine::Clock::FixedStep);
    p->QueueMouseDown();
    for (int i = 0; i < 25; ++i) runtime->Frame(engine::Clock::FixedStep);
    p->QueueMouseUp();
    steps = 0;
  };
  reset();
  for (auto _ : state) {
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
