/*
 * Plays one stage from a fresh state and returns the report of its last frame. RunStageTrial turns
 * a timing into script text for RunStageScript, which swaps the data directory, resets input and
 * the random source, adds the systems to a runtime and steps it. The saved stage order is written
 * after the directory swap and before the game scene loads. These settings are shared by the whole
 * process, so trials must run one after another.
 */
#include "app/StageTrial.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AssetLoaders.h"
#include "app/Scenes.h"
#include "content/panels/ShellContent.h"
#include "content/stages/FlipSandbox.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "ingame/RunPacing.h"
#include "persistence/SaveDataManager.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"
#include "shell/scenes/ShellScenes.h"

namespace {

// The data directory of one run (a scratch one of its own unless one is given, removed
// afterwards); the previous one comes back.
class ScratchDataDirectory {
 public:
  // The process id separates processes and the counter separates runs within one: process 4242
  // uses quorbelin-trial-4242-0, then quorbelin-trial-4242-1. Only a scratch path is emptied
  // first; a given directory keeps its contents.
  explicit ScratchDataDirectory(const std::string& given)
      : previous_(engine::DataDirectory::Path()), scratch_(given.empty()) {
    static std::atomic<int> counter{0};
    path_ = scratch_ ? std::filesystem::temp_directory_path() /
                           ("quorbelin-trial-" + std::to_string(::getpid()) + "-" +
                            std::to_string(counter++))
                     : std::filesystem::path(given);
    if (scratch_) std::filesystem::remove_all(path_);
    engine::DataDirectory::Set(path_);
    engine::Preferences::Close();
  }
  ~ScratchDataDirectory() {
    engine::Preferences::Close();
    engine::DataDirectory::Set(previous_);
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    if (scratch_) std::filesystem::remove_all(path_, ec);
  }

 private:
  std::filesystem::path previous_, path_;
  bool scratch_;
};

}  // namespace

// The second test uses the player's own flags, so it can end a run whose state is neither Clear
// nor Fail. Such a run has ended but does not count as cleared.
bool StageRunEnded(const RunReport& report) {
  const InGameState state = report.run.state;
  return (report.run.hasRun && (state == InGameState::Clear || state == InGameState::Fail)) ||
         (report.isClear && report.isStop);
}

bool StageRunCleared(const RunReport& report) {
  return report.run.hasRun && report.run.state == InGameState::Clear;
}

void StartAtStageOrder(int order) {
  // Comes first because the next line dereferences the save manager.
  panels::EnsureShellManagers();
  SaveDataManager::I()->UpdateStageOrder(order);
}

RunReport RunStageTrial(const FlipTiming& timing, const StageTrialSettings& settings) {
  return RunStageScript(timing.Script(), "stage timing", settings);
}

RunReport RunStageScript(const std::string& text, const std::string& sourceName,
                         const StageTrialSettings& settings, std::string* error) {
  ScratchDataDirectory data(settings.dataDirectory);
  AssetLoaders::Register(engine::ResourceStore::Default());  // the layouts' materials load by path
  engine::Input::Reset();
  engine::Random::Seed(settings.seed);
  engine::PhysicsSystem physics(StagePhysics());
  engine::InputSystem input;
  engine::RenderSystem render(nullptr);  // the sky a night stage switches to, as in the app
  RunReport report;
  {
    // Declared after the systems and in an inner block, so it is destroyed before them and before
    // the final input reset.
    engine::Runtime runtime;
    auto script = std::make_unique<engine::ScriptedInput>();
    std::string problem;
    if (script->LoadText(text, sourceName, problem)) {
      input.SetScript(std::move(script));
    } else if (error) {
      *error = problem;
    }
    runtime.AddSystem(&input);
    runtime.AddSystem(&physics);
    runtime.AddSystem(&render);
    RegisterScenes();
    RunPacing::frameSeconds = 1.0 / settings.fps;
    StartAtStageOrder(settings.stageOrder);
    engine::SceneManager::Load(ShellScenes::Game);
    const double frame = 1.0 / settings.fps;
    // The product is cut to whole frames: 14 s at 60 fps gives 840. A limit below one frame plays
    // nothing and returns a default report. The fps must be above zero.
    const auto limit = static_cast<uint64_t>(settings.maxSeconds * settings.fps);
    for (uint64_t frames = 1; frames <= limit; ++frames) {
      runtime.Frame(frame);
      report = RunReport::Capture(frames);
      // Runs before the end test, so the callback also sees the frame that ends the run.
      if (settings.onFrame) settings.onFrame(frames);
      if (StageRunEnded(report) && !settings.toTheLimit) break;
    }
    // Objects go while the systems are still registered, then the systems leave in the reverse of
    // the order they were added.
    runtime.DestroyAllObjects();
    runtime.RemoveSystem(&render);
    runtime.RemoveSystem(&physics);
    runtime.RemoveSystem(&input);
  }
  engine::Input::Reset();
  return report;
}
