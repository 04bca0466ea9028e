// What the ghost of the best run costs: a stage played by its committed replay in the game
// scene (as StageRunBench plays it, without the GPU), with the stage's best clear stored, once
// with the ghost shown and once with it switched off.
//   BM_StageStepGhost/S/G: one physics step (0.02 s frames over the first 6 s of the replay),
//     S the stage (0 FirstHop, 1 SofaFlip), G 1 with the ghost, 0 without one (the stage
//     cleared, no best run kept); counter perStep.
// The ghost's cost is the difference of the two; target: at most half of the step without it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/ingame/InGameScenes.h"
#include "content/stages/StagePhysics.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "ingame/RunGhost.h"

namespace {

namespace fs = std::filesystem;

struct GhostStage {
  const char* name;
  int order;
};
constexpr GhostStage Stages[] = {{"FirstHop", 0}, {"SofaFlip", 1}};
constexpr double Step = 0.02, RunSeconds = 6;

fs::path DataFolder() {
  const fs::path memory = "/dev/shm";
  return (fs::exists(memory) ? memory : fs::temp_directory_path()) / "quorbelin-bench-ghost";
}

// Plays the stage's committed replay in the game scene for `frames` frames of `step` seconds
// (the first builds the scene), calling `timed` around all but the first.
template <class Timed>
void Play(const GhostStage& stage, int frames, double step, Timed&& timed) {
  std::ifstream in(fs::path(QUORBELIN_REPLAYS_DIR) / (std::string(stage.name) + ".txt"));
  std::stringstream text;
  text << in.rdbuf();
  engine::Random::Seed(1);
  engine::Input::Reset();
  engine::PhysicsSystem physics(StagePhysics());
  engine::InputSystem input;
  engine::RenderSystem render(nullptr);
  {
    engine::Runtime runtime;
    auto script = std::make_unique<engine::ScriptedInput>();
    std::string error;
    script->LoadText(text.str(), stage.name, error);
    input.SetScript(std::move(script));
    for (engine::EngineSystem* s :
         {static_cast<engine::EngineSystem*>(&input), static_cast<engine::EngineSystem*>(&physics),
          static_cast<engine::EngineSystem*>(&render)})
      runtime.AddSystem(s);
    ingame_content::LoadGameSceneAt(stage.order);
    runtime.Frame(step);
    timed([&] {
      for (int i = 1; i < frames; ++i) runtime.Frame(step);
    });
    runtime.DestroyAllObjects();
    engine::SceneManager::Reset();
    for (engine::EngineSystem* s :
         {static_cast<engine::EngineSystem*>(&render), static_cast<engine::EngineSystem*>(&physics),
          static_cast<engine::EngineSystem*>(&input)})
      runtime.RemoveSystem(s);
  }
  engine::Input::Reset();
}

void BM_StageStepGhost(benchmark::State& state) {
  const GhostStage& stage = Stages[state.range(0)];
  const bool ghost = state.range(1) != 0;
  state.SetLabel(std::string(stage.name) + (ghost ? " with the ghost" : " without"));
  engine::Log::SetConsoleEnabled(false);
  fs::remove_all(DataFolder());
  engine::DataDirectory::Set(DataFolder());
  engine::Preferences::Close();
  const int frames = static_cast<int>(RunSeconds / Step);
  // The clear that becomes the best run, on the replay's own 60 Hz frame clock.
  Play(stage, 12 * 60, 1.0 / 60, [](auto run) { run(); });

  bool shown = false;
  for (auto _ : state) {
    state.PauseTiming();
    // Without: the stage cleared as well, but no best run kept (a timed run may clear again).
    if (!ghost) fs::remove_all(DataFolder() / "SaveData" / "Shared" / "BestRuns");
    Play(stage, frames, Step, [&](auto run) {
      shown = engine::GameObject::FindComponent<RunGhost>() != nullptr;
      state.ResumeTiming();
      run();
      state.PauseTiming();
    });
    state.ResumeTiming();
  }
  if (shown != ghost) state.SkipWithError("the ghost did not follow its switch");
  state.counters["perStep"] = benchmark::Counter(
      frames - 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  engine::Preferences::Close();
  engine::DataDirectory::Set({});
  fs::remove_all(DataFolder());
}

BENCHMARK(BM_StageStepGhost)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
