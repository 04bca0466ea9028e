#pragma once
// Records the run of the game scene it lives in: every press and release as the character
// sees them (pointer, touch, Space, Submit), on the replay clock (RunClock), and the poses of
// the character's bodies at every physics step, from the run's start until it ends (Clear or
// Fail) or MaxSteps pass. The random source's seed is taken when the recorder is made, which
// the scene does before anything of the stage draws from it.
//
// When the run ends its replay becomes the last run (LastRun); a clear that counts is offered
// to the best-run store with its poses (kept only when it beats the stored best). The desktop
// key SaveKey writes the last run to "<data directory>/Replays/<stage>-<UTC time>.txt".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "ingame/RunClock.h"
#include "ingame/RunReplay.h"
#include "persistence/BestRun.h"

class InGameSceneModel;
class PlayerViewModel;
namespace engine {
class Transform;
}

class RunRecorder : public engine::Behaviour {
 public:
  static constexpr const char* SaveKey = "F6";
  static constexpr const char* ReplayFolder = "Replays";

  // `counts`: a run whose clear may become the stage's best (false for a demonstration).
  void Init(std::shared_ptr<InGameSceneModel> run, PlayerViewModel* player, bool counts);

  // The character's bodies in the order their poses are kept.
  static std::vector<engine::Transform*> Bodies(const PlayerViewModel& player);
  // The replay of the run so far.
  RunReplay Replay() const;
  const PoseTrack& Poses() const { return poses_; }
  // The replay of the last run that ended in this process (empty text before any).
  static const std::string& LastRun();
  // Writes LastRun() into the data directory's replay folder; the path, or empty (logged).
  static std::string SaveLastRun();

  const char* TypeName() const override { return "RunRecorder"; }

 protected:
  void OnUpdate() override;
  void OnFixedStep() override;
  void OnDestroy() override;

 private:
  void End();

  std::shared_ptr<InGameSceneModel> run_;
  engine::Ref<PlayerViewModel> player_;
  std::vector<engine::Ref<engine::Transform>> bodies_;
  RunReplay replay_;
  PoseTrack poses_;
  RunClock clock_;
  bool counts_ = true;
  bool recording_ = true;
  bool clockStarted_ = false;
  bool paced_ = false;  // counted in RunPacing::liveRuns
};
