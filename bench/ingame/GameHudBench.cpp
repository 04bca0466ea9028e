// One frame of the game scene's HUD over stage order 1 (the sofa flip in the house, its layout
// and background as the game loads them), without the GPU: the frame's logic (input,
// the physics step with the character standing, the in-game scene's subscriptions and ticks,
// the shell's game panel, tweens) and the UI's layout and batch of both canvases (the template
// HUD and the shell's root canvas), at 1080 x 1920. Target: at most 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/ingame/InGameScenes.h"
#include "content/stages/StagePhysics.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiSystem.h"
#include "ingame/InGameUIVM.h"
#include "player/PlayerViewModel.h"

namespace {

void BM_GameHudFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "quorbelin-bench-hud";
  std::filesystem::remove_all(data);
  engine::DataDirectory::Set(data);
  engine::Preferences::Close();
  engine::Screen::ReportSize(1080, 1920);
  engine::PhysicsSystem physics(StagePhysics());
  engine::InputSystem input;
  engine::UiSystem ui;
  ui.SetReadsInput(false);
  ui.SetScreenSize({1080, 1920});
  {
    engine::Runtime runtime;
    runtime.AddSystem(&input);
    runtime.AddSystem(&physics);
    runtime.AddSystem(&ui);
    ingame_content::LoadGameSceneAt(1);
    const double frame = 1.0 / 60;
    for (int i = 0; i < 90; ++i) runtime.Frame(frame);  // the HUD panel shows after 1 s
    InGameUIVM* hud = engine::GameObject::FindComponent<InGameUIVM>();
    if (!engine::GameObject::FindComponent<PlayerViewModel>()) {
      state.SkipWithError("the stage was not built");
      return;
    }
    int score = 0;
    for (auto _ : state) {
      hud->UpdateScore(++score);  // the score label changes every frame, as in a jump
      runtime.Frame(frame);
      ui.Layout();
      benchmark::DoNotOptimize(ui.BuildBatch().Vertices().data());
    }
    state.counters["nodes"] = static_cast<double>(ui.LastLayout().Nodes().size());
    state.counters["quads"] = static_cast<double>(ui.Batch().QuadCount());
    runtime.DestroyAllObjects();
    runtime.RemoveSystem(&ui);
    runtime.RemoveSystem(&physics);
    runtime.RemoveSystem(&input);
  }
  engine::Preferences::Close();
  engine::DataDirectory::Set({});
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
