// One frame of the game scene's HUD over a stage, without the GPU: the frame's logic (input,
// the physics step with the character standing, the in-game scene's subscriptions and ticks,
// the shell's game panel, tweens) and the UI's layout and batch of both canvases (the template
// HUD and the shell's root canvas), at 1080 x 1920. Target: at most 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/ingame/InGameScenes.h"
#include "content/panels/ShellContent.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/StagePhysics.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiSystem.h"
#include "ingame/InGameUIVM.h"
#include "masterdata/LocalMasterDataModel.h"
#include "persistence/SaveDataManager.h"

namespace {

// Stage order 1 plays the flip sandbox stage (the real character and props).
void UseSandboxTables() {
  auto stages = std::make_shared<StageNormalMasterData>();
  Shared::Database::Game::StageNormalDTO stage;
  stage.StageId = 1;
  stage.StageName = "FlipSandbox";
  stage.ClearScore = 150;
  stage.BgName = "BenchYard";
  stage.StageNameJP = "ベンチ";
  stage.StageNameEN = "Bench";
  stages->Values.push_back(stage);
  auto orders = std::make_shared<StageNormalOrderMasterData>();
  orders->Values.push_back({.OrderId = 0, .StageId = 1, .IsRepeat = 0});
  orders->Values.push_back({.OrderId = 1, .StageId = 1, .IsRepeat = 0});
  engine::GameObject::Create("LocalMasterDataModel")
      ->AddComponent<LocalMasterDataModel>()
      ->SetTables(nullptr, stages, orders);
}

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
    panels::RegisterShellPanels();
    RegisterFlipSandbox();
    ingame_content::RegisterInGameScenes();
    engine::ResourceStore::Default().RegisterPrefab("Bg/BenchYard", [](engine::Transform* parent) {
      return engine::GameObject::Create("BenchYard", parent);
    });
    panels::EnsureShellManagers();
    UseSandboxTables();
    SaveDataManager::I()->UpdateStageOrder(1);
    engine::SceneManager::Load("GameScene");
    const double frame = 1.0 / 60;
    for (int i = 0; i < 90; ++i) runtime.Frame(frame);  // the HUD panel shows after 1 s
    InGameUIVM* hud = engine::GameObject::FindComponent<InGameUIVM>();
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
