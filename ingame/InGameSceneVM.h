#pragma once
// The script that runs a stage. When its object wakes it picks the stage from the saved stage
// order and the master-data tables, builds the run's model, instantiates "Stage/" + name and
// "Bg/" + background, finds the character, the optional boss and the camera switch inside the
// stage and binds the models to them and to the HUD. Each frame it handles the retry keys (R,
// pad 18: only while the run is on and game time runs, never behind a card or a dialog; a retry
// counts as a failure, and the last result card goes), the leave keys (Escape, pad 9 and 10:
// the template "Home" through the fade; see shellFlow) and notes the kind of input in use. A
// body part that reaches the goal ends the run as a clear.
//
// Each run is recorded (RunRecorder); a cleared stage shows the ghost of its best run
// (RunGhost); a failed run lets the lose card show a clearing run (ShowMe), which the scene
// built again plays by itself (ShowMePlayer), counting nothing. Every run starts on the same
// frame and step clock and, for a replay or a demonstration, the seed it was recorded with
// (RunPacing).
//
// It holds no rules beyond the start of the run and the boss rule: the player decides when
// the run ends, the model decides clear or fail. The boss is hidden until the run is Playing;
// its fall fails the run at once (unless it already cleared) and shows the finish camera.
//
// Bad data: a saved stage order with no order record plays order 0 (logged); a stage that
// cannot be built (no stage record, a missing or broken layout, no character under "Player")
// logs one line, removes what was built and sends the player back through the fade to
// leaveOnBrokenStage, never running the stage. A stage without a camera switch runs with the
// scene's camera (logged).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/VM.h"
#include "ingame/InGameSceneModel.h"
#include "ingame/ShowMe.h"
#include "masterdata/MasterDataTables.h"

class BossPuppet;
class CameraVM;
class InGameUIVM;
class PlayerViewModel;

class InGameSceneVM : public Shared::MVVM::VM<InGameSceneModel> {
 public:
  static constexpr const char* NightSkyPath = "Material/Skybox Night";
  static constexpr const char* StageFolder = "Stage/";
  static constexpr const char* BackgroundFolder = "Bg/";
  static constexpr float RetryHintSeconds = 60;     // after Bind, while Playing
  static constexpr float TutorialHintSeconds = 10;  // after Playing, stage orders 0 and 1
  static constexpr int LastTutorialHintOrder = 1;
  // The timing prompts follow the character on the stage orders up to this one.
  static constexpr int LastTimingPromptOrder = 2;

  // Scene references, assigned where the scene is built.
  engine::Ref<InGameUIVM> UI;
  std::shared_ptr<const StageNormalMasterData> _stageNormalMasterData;
  std::shared_ptr<const StageNormalOrderMasterData> _stageNormalOrderMasterData;
  // The scene a stage that cannot be built sends the player to.
  std::string leaveOnBrokenStage = "Home";
  // The shell's game scene ("GameScene") rather than the template's "InGame": the back keys are
  // left to the shell's panels (back opens the pause card), a retry key spends a brawn and goes
  // through "LoadScene" like every other restart, and the goal leads to the win card without
  // the template's clear panel.
  bool shellFlow = false;

  // The saved stage order (the progress store's).
  int NowStageOrder() const;
  void SetNowStageOrder(int order);

  // Stores the model, subscribes (Bind), builds the stage and starts the run: at once, unless
  // this is stage order 0 on a save that has never failed (then the HUD's tutorial starts it).
  void Init(std::shared_ptr<InGameSceneModel> prop) override;

  // What the stage build found; null before it, or when the stage has none.
  PlayerViewModel* Player() const { return _player.Get(); }
  BossPuppet* Boss() const { return _boss.Get(); }
  CameraVM* Camera() const { return _camera.Get(); }
  engine::GameObject* StageObject() const { return _stage.Get(); }
  // False when the stage could not be built (the player is being sent back).
  bool StageBuilt() const { return _stageBuilt; }

  const char* TypeName() const override { return "InGameSceneVM"; }

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void Bind() override;

 private:
  using StageNormalDTO = Shared::Database::Game::StageNormalDTO;
  using StageNormalOrderDTO = Shared::Database::Game::StageNormalOrderDTO;

  const StageNormalOrderDTO* FindOrder(int orderId) const;
  const StageNormalDTO* FindStage(int stageId) const;
  bool BuildStage();
  void ApplySky();
  void LeaveBrokenStage(const std::string& why);
  void OnState(InGameState state);
  void OnBossLoseBalance();
  void Retry();
  // The run's recorder, and the ghost of the stage's best run or the demonstration asked for.
  void StartReplays();
  // Lets the lose card show a clearing run of this stage (when there is one).
  void OfferShowMe();
  engine::GameObject* BossRoot() const;

  engine::Ref<PlayerViewModel> _player;
  engine::Ref<BossPuppet> _boss;
  engine::Ref<CameraVM> _camera;
  engine::Ref<engine::GameObject> _stage;
  engine::Ref<engine::GameObject> _background;
  bool _stageBuilt = false;
  std::optional<ShowMeRun> _showMe;  // this scene plays a demonstration
};
