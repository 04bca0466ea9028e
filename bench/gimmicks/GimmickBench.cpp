// The cost of a stage with every gimmick running: the gimmick gallery's physics step and its
// frame (logic and UI, no GPU). See README.md.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/gimmicks/GimmickGallery.h"
#include "content/stages/StagePhysics.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/ui/UiSystem.h"
#include "ingame/gimmicks/GimmickBehaviour.h"

namespace {

// The gallery loaded and run for 3 s, with or without its gimmicks and the UI system.
struct Gallery {
  engine::PhysicsSystem physics{StagePhysics()};
  engine::InputSystem input;
  engine::UiSystem ui;
  engine::Runtime runtime;

  Gallery(bool gimmicks, bool withUi) {
    engine::Log::SetConsoleEnabled(false);
    engine::Random::Seed(5);
    runtime.AddSystem(&input);
    if (withUi) runtime.AddSystem(&ui);
    runtime.AddSystem(&physics);
    engine::RenderAssetLoaders::Register(engine::ResourceStore::Default());  // as the app does
    RegisterGimmickGallery();
    engine::SceneManager::Load(GimmickGalleryScene);
    runtime.Frame(engine::Clock::FixedStep);
    if (!gimmicks)
      for (engine::GameObject* o : runtime.Objects())
        for (GimmickBehaviour* g : o->GetComponents<GimmickBehaviour>()) g->SetEnabled(false);
    for (int i = 0; i < 150; ++i) runtime.Frame(engine::Clock::FixedStep);
  }
  ~Gallery() {
    runtime.DestroyAllObjects();
    engine::SceneManager::Reset();
    runtime.RemoveSystem(&physics);
    runtime.RemoveSystem(&ui);
    runtime.RemoveSystem(&input);
  }
};

void BM_GalleryPhysicsStep(benchmark::State& state) {
  auto gallery = std::make_unique<Gallery>(state.range(0) != 0, false);
  for (auto _ : state) gallery->runtime.Frame(engine::Clock::FixedStep);
}
BENCHMARK(BM_GalleryPhysicsStep)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GalleryFrame(benchmark::State& state) {
  auto gallery = std::make_unique<Gallery>(true, true);
  for (auto _ : state) gallery->runtime.Frame(1.0 / 60);
}
BENCHMARK(BM_GalleryFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
