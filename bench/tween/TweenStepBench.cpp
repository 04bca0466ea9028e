// One TweenSystem step with 1,000 running tweens (target: at most 20 us per frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace {

// The sequence benchmark splits this into groups of four, so keep it divisible by 4: 1000 / 4
// gives 250 sequences that cover all the values.
constexpr int Count = 1000;
constexpr double Dt = 1.0 / 60;

// Float tweens, each bound to its own object, looping without end so none finishes.
void TweenStepFloats(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<float> values(Count, 0.f);
  for (int i = 0; i < Count; ++i) {
    // The lambdas keep this pointer for as long as the tween runs, so `values` gets its full size
    // up front and must not grow afterwards.
    float* v = &values[i];
    // Durations run from 0.5 s for i = 0 to 1.499 s for i = 999, so the tweens drift apart instead
    // of all turning round in the same frame.
    engine::Tween::Float(
        engine::GameObject::Create(), [v] { return *v; }, [v](float x) { *v = x; }, 1.f,
        0.5f + 0.001f * i)
        .SetLoops(engine::Tween::Forever, engine::LoopMode::BackAndForth);
  }
  engine::TweenSystem& system = engine::TweenSystem::Installed();
  for (auto _ : state) {
    // Stepping the system directly, not through a runtime frame, keeps everything but the tweens
    // out of the time.
    system.Step(Dt, Dt);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["tweens"] = static_cast<double>(system.RunningCount());
}
BENCHMARK(TweenStepFloats)->Unit(benchmark::kMicrosecond);

// Local position tweens of 1,000 transforms, with the easing of the game's panels.
void TweenStepTransforms(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < Count; ++i) {
    engine::Transform* t = &engine::GameObject::Create()->GetTransform();
    engine::TransformTweens::MoveLocalTo(t, {1, 2, 3}, 0.5f + 0.001f * i)
        .SetEasing(engine::Easing::OutBounce)
        .SetLoops(engine::Tween::Forever, engine::LoopMode::BackAndForth);
  }
  engine::TweenSystem& system = engine::TweenSystem::Installed();
  for (auto _ : state) system.Step(Dt, Dt);
  state.counters["tweens"] = static_cast<double>(system.RunningCount());
}
BENCHMARK(TweenStepTransforms)->Unit(benchmark::kMicrosecond);

// 250 sequences of four steps each: 1,000 tweens driven through sequences.
void TweenStepSequences(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<float> values(Count, 0.f);
  for (int i = 0; i < Count / 4; ++i) {
    engine::Sequence s = engine::Sequence::Create(engine::GameObject::Create());
    for (int k = 0; k < 4; ++k) {
      // Each sequence owns four neighbouring slots: i = 249 with k = 3 gives 999, the last one.
      float* v = &values[i * 4 + k];
      // These tweens get no object of their own; the object is given to the sequence that drives
      // them.
      s.Join(engine::Tween::Float(
          nullptr, [v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f));
    }
    s.SetLoops(engine::Tween::Forever, engine::LoopMode::BackAndForth);
  }
  engine::TweenSystem& system = engine::TweenSystem::Installed();
  for (auto _ : state) {
    system.Step(Dt, Dt);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(TweenStepSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
