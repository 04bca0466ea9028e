// One frame's logic (physics step included, no drawing, no UI) of the boss's arena
// ("Stage/BossArena" on "Bg/HouseOutSide") with the character standing on the shed: without
// the boss, with the boss standing asleep (after 20 s of rest), and with the boss kept awake
// and balancing every step. The difference is what a boss costs a stage.
#include <benchmark/benchmark.h>

#include "content/boss/BossArena.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/StageLayouts.h"
#include "content/stages/StagePhysics.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderAssetLoaders.h"
#include "ingame/BossPuppet.h"
#include "player/PlayerModel.h"

namespace {

enum class Boss { None, Asleep, Awake };

void BM_BossArenaFrame(benchmark::State& state) {
  const auto boss = static_cast<Boss>(state.range(0));
  engine::Log::SetConsoleEnabled(false);
  engine::PhysicsSystem physics(StagePhysics());
  {
    engine::Runtime runtime;
    runtime.AddSystem(&physics);
    engine::RenderAssetLoaders::Register(engine::ResourceStore::Default());
    RegisterStageLayouts();
    auto stagePrefab = engine::ResourceStore::Default().Load<engine::Prefab>(BossArenaStage);
    auto background = engine::ResourceStore::Default().Load<engine::Prefab>(BossArenaBackground);
    if (!stagePrefab || !background) {
      state.SkipWithError("the arena's layouts do not load");
      return;
    }
    engine::GameObject* stage = stagePrefab->Instantiate();
    background->Instantiate();
    std::shared_ptr<PlayerModel> model = StartFlipSandboxRun(stage);
    auto* puppet = stage->GetComponentInChildren<BossPuppet>();
    engine::Transform* rig = puppet->OwnerTransform().Parent();
    if (boss == Boss::None) rig->Parent()->Owner().SetActive(false);
    const double step = 0.02;  // s: one physics step per frame
    for (int i = 0; i < 20 / step; ++i) runtime.Frame(step);
    engine::Rigidbody* hips = rig->FindChild("hips")->Owner().GetComponent<engine::Rigidbody>();
    for (auto _ : state) {
      if (boss == Boss::Awake) hips->WakeUp();
      runtime.Frame(step);
    }
    state.counters["bossAsleep"] = hips->IsSleeping() ? 1 : 0;
    runtime.DestroyAllObjects();
    runtime.RemoveSystem(&physics);
  }
  engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_BossArenaFrame)
    ->ArgName("boss")  // 0 none, 1 asleep, 2 awake
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
