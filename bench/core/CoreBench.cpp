// Frame dispatch and routine costs of the main loop.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  float angle = 0;

 protected:
  void OnUpdate() override { angle += 1.f; }
};

// One frame with N behaviours that update (no fixed step in the frame); reported per behaviour.
void FrameDispatch(benchmark::State& state) {
  engine::Runtime rt;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("s")->AddComponent<Spinner>();
  rt.Frame(0.001);  // start them
  for (auto _ : state) rt.Frame(0.001);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Host : public engine::Behaviour {};

engine::Routine EveryFrame() {
  while (true) co_await engine::WaitFrame{};
}

// Resuming N routines that wait a frame each; reported per resume.
void RoutineResume(benchmark::State& state) {
  engine::Runtime rt;
  const int count = static_cast<int>(state.range(0));
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  for (int i = 0; i < count; ++i) host->StartRoutine(EveryFrame());
  for (auto _ : state) rt.Frame(0.001);
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RoutineResume)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
