// What a stage costs while it is played: each stage of the table, at its first stage order, in
// the game scene as the game loads it (layout, background, gimmicks, boss, the shell's HUD),
// played from the start by its committed replay (tests/app/replays), without the GPU.
//   BM_StagePhysicsStep/N: one physics step (0.02 s frames: input, the fixed step with the
//     character, gimmicks and boss, then the frame's logic), averaged over the first 6 s of
//     the replay: squat, flight, landing, settling. Target: at most 60 us.
//   BM_StageFrame/N: one 60 Hz frame of the same run with the UI's layout and batch of every
//     canvas at 1080 x 1920 (logic and UI, no drawing). Target: at most 1 ms.
// N is the index of the stage in play order (0..27); the label names it. Each iteration plays
// the run anew (the scene's building is not timed); the data folder lives in memory when
// /dev/shm exists. Built into bench_stages with the drawing benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/ingame/InGameScenes.h"
#include "content/stages/StagePhysics.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "masterdata/MasterDataAssets.h"
#include "persistence/SaveDataManager.h"
#include "player/PlayerViewModel.h"

namespace {

namespace fs = std::filesystem;

struct PlayedStage {
  int order;
  std::string name;
};

// The stages in play order, each at its first order.
const std::vector<PlayedStage>& Stages() {
  static const std::vector<PlayedStage> stages = [] {
    std::vector<PlayedStage> out;
    auto table = MasterDataAssets::StageNormal();
    auto orders = MasterDataAssets::StageNormalOrder();
    std::vector<int> seen;
    for (int order = 0; order <= SaveDataManager::MaxStageOrder; ++order)
      for (const auto& o : orders->Values) {
        if (o.OrderId != order || std::find(seen.begin(), seen.end(), o.StageId) != seen.end())
          continue;
        seen.push_back(o.StageId);
        for (const auto& s : table->Values)
          if (s.StageId == o.StageId) out.push_back({order, s.StageName});
      }
    return out;
  }();
  return stages;
}

std::string Replay(const std::string& stage) {
  std::ifstream in(fs::path(QUORBELIN_REPLAYS_DIR) / (stage + ".txt"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path DataFolder() {
  const fs::path memory = "/dev/shm";
  return (fs::exists(memory) ? memory : fs::temp_directory_path()) / "quorbelin-bench-stage";
}

// The game scene playing one stage's replay from its first frame.
class StageRun {
 public:
  StageRun(const PlayedStage& stage, bool withUi) {
    engine::Log::SetConsoleEnabled(false);
    fs::remove_all(DataFolder());
    engine::DataDirectory::Set(DataFolder());
    engine::Preferences::Close();
    engine::Screen::ReportSize(1080, 1920);
    engine::Random::Seed(1);
    engine::Input::Reset();
    auto script = std::make_unique<engine::ScriptedInput>();
    std::string error;
    script->LoadText(Replay(stage.name), stage.name, error);
    input_.SetScript(std::move(script));
    ui_.SetReadsInput(false);
    ui_.SetScreenSize({1080, 1920});
    runtime_.AddSystem(&input_);
    runtime_.AddSystem(&physics_);
    runtime_.AddSystem(&render_);
    if (withUi) runtime_.AddSystem(&ui_);
    ingame_content::LoadGameSceneAt(stage.order);
  }
  ~StageRun() {
    runtime_.DestroyAllObjects();
    engine::SceneManager::Reset();
    for (engine::EngineSystem* s :
         std::initializer_list<engine::EngineSystem*>{&ui_, &render_, &physics_, &input_})
      runtime_.RemoveSystem(s);
    engine::Input::Reset();
    engine::Preferences::Close();
    engine::DataDirectory::Set({});
    fs::remove_all(DataFolder());
  }
  bool Built() const { return engine::GameObject::FindComponent<PlayerViewModel>() != nullptr; }
  void Frame(double seconds) { runtime_.Frame(seconds); }
  engine::UiSystem& Ui() { return ui_; }

 private:
  engine::PhysicsSystem physics_{StagePhysics()};
  engine::InputSystem input_;
  engine::RenderSystem render_{nullptr};
  engine::UiSystem ui_;
  engine::Runtime runtime_;
};

constexpr double RunSeconds = 6;

// Plays the stage N of the benchmark's argument for RunSeconds in frames of `frameSeconds`,
// each iteration anew, timing every frame after the first (the scene's building); with the UI,
// each frame also lays out and batches every canvas. `counter` is the time per frame.
void PlayStage(benchmark::State& state, double frameSeconds, bool withUi, const char* counter) {
  const PlayedStage& stage = Stages().at(state.range(0));
  state.SetLabel(std::to_string(stage.order) + " " + stage.name);
  const int frames = static_cast<int>(RunSeconds / frameSeconds);
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<StageRun>(stage, withUi);
    run->Frame(frameSeconds);  // the scene loads at the end of the first frame
    if (!run->Built()) {
      state.SkipWithError("the stage was not built");
      return;
    }
    state.ResumeTiming();
    for (int i = 1; i < frames; ++i) {
      run->Frame(frameSeconds);
      if (!withUi) continue;
      run->Ui().Layout();
      benchmark::DoNotOptimize(run->Ui().BuildBatch().Vertices().data());
    }
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.counters[counter] = benchmark::Counter(
      frames - 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StagePhysicsStep(benchmark::State& state) {
  PlayStage(state, 0.02, false, "perStep");
}

void BM_StageFrame(benchmark::State& state) {
  PlayStage(state, 1.0 / 60, true, "perFrame");
}

BENCHMARK(BM_StagePhysicsStep)->DenseRange(0, 27)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrame)->DenseRange(0, 27)->Unit(benchmark::kMillisecond);

}  // namespace
