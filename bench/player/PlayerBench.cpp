// The ragdoll's cost: one physics step of the character on the flip sandbox (its fixed step,
// the world step and the contacts), the same for ten characters jumping side by side on one
// stage, and a whole headless run from the start to the rest.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/character/Character.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/FlipTrial.h"
#include "content/stages/StagePhysics.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

// Physics steps in `seconds`, rounded.
int Steps(double seconds) {
  return static_cast<int>(std::lround(seconds / engine::Clock::FixedStep));
}

// Ten characters 1.5 m apart along a wide platform, each with a run of its own.
void BuildTenCharacterStage(std::vector<std::shared_ptr<PlayerModel>>& models) {
  using L = FlipSandboxLayout;
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
  engine::GameObject* platform = engine::GameObject::Create("Platform");
  platform->GetTransform().SetPosition({0, L::PlatformTop / 2, -1.5f});
  platform->AddComponent<engine::BoxCollider>()->SetSize({16, L::PlatformTop, 6});
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->GetTransform().SetPosition({-6.75f + 1.5f * i, L::PlatformTop, 0});
    engine::GameObject* character = BuildCharacter(&player->GetTransform(), JumpStyle::Backflip);
    models.push_back(std::make_shared<PlayerModel>("FlipSandbox", 0));
    character->GetComponent<PlayerViewModel>()->Init(models.back());
  }
}

// Characters stepped one frame of one physics step at a time through the shipped backflip:
// from the jump on, the press and the release in the air at their shipped times, the flight,
// the landing and the start of the rest (150 steps, 3 s). Every 150 steps the scene is rebuilt,
// squatted and released outside the timed region.
class JumpingCharacters {
 public:
  explicit JumpingCharacters(int count) : count_(count) { Reset(); }
  ~JumpingCharacters() { runtime_->RemoveSystem(physics_.get()); }

  void Step() {
    if (steps_ == tuckStep_) Queue(true);
    if (steps_ == openStep_) Queue(false);
    runtime_->Frame(engine::Clock::FixedStep);
    ++steps_;
  }
  bool CycleDone() const { return steps_ == 150; }

  void Reset() {
    if (runtime_) runtime_->RemoveSystem(physics_.get());
    runtime_.reset();
    physics_ = std::make_unique<engine::PhysicsSystem>(StagePhysics());
    runtime_ = std::make_unique<engine::Runtime>();
    runtime_->AddSystem(physics_.get());
    models_.clear();
    if (count_ == 1)
      StartFlipSandboxRun(BuildFlipSandboxStage(nullptr, JumpStyle::Backflip));
    else
      BuildTenCharacterStage(models_);
    players_.clear();
    for (engine::GameObject* o : engine::Runtime::Get().Objects())
      if (auto* p = o->GetComponent<PlayerViewModel>()) players_.push_back(p);
    runtime_->Frame(engine::Clock::FixedStep);
    Queue(true);
    for (int i = 0; i < squatSteps_; ++i) runtime_->Frame(engine::Clock::FixedStep);
    Queue(false);
    steps_ = 0;
  }

 private:
  void Queue(bool press) {
    for (PlayerViewModel* p : players_) press ? p->QueueMouseDown() : p->QueueMouseUp();
  }

  const FlipTiming timing_{};
  const int squatSteps_ = Steps(timing_.releaseAt - timing_.squatAt);
  const int tuckStep_ = Steps(timing_.tuckAt - timing_.releaseAt);
  const int openStep_ = Steps(timing_.openAt - timing_.releaseAt);
  int count_;
  std::unique_ptr<engine::PhysicsSystem> physics_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::vector<std::shared_ptr<PlayerModel>> models_;
  std::vector<PlayerViewModel*> players_;
  int steps_ = 0;
};

void StepCharacters(benchmark::State& state, int count) {
  engine::Log::SetConsoleEnabled(false);
  JumpingCharacters scene(count);
  for (auto _ : state) {
    scene.Step();
    if (scene.CycleDone()) {
      state.PauseTiming();
      scene.Reset();
      state.ResumeTiming();
    }
  }
}

void BM_CharacterPhysicsStep(benchmark::State& state) {
  StepCharacters(state, 1);
}
BENCHMARK(BM_CharacterPhysicsStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TenCharactersPhysicsStep(benchmark::State& state) {
  StepCharacters(state, 10);
}
BENCHMARK(BM_TenCharactersPhysicsStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A whole run at 60 frames per second from the start until the body rests and the run
// finishes; the counter is game time over wall time.
void BM_WholeHeadlessRun(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  double gameSeconds = 0;
  for (auto _ : state) {
    const FlipOutcome o = RunFlipTrial(FlipTiming{});
    gameSeconds += static_cast<double>(o.frames) / 60;
    benchmark::DoNotOptimize(o.score);
  }
  state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeHeadlessRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
