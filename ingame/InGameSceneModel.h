#pragma once
// The model of one play of one stage: the stage and order records it plays, the models of the
// player, the camera switch and the HUD, and the run's state machine. It decides whether a
// finished run clears the stage, keeps the stage's high score and the persistent fail and
// success counters, all through the stage-progress store (SaveDataManager::I(), which must be
// running), each written to the progress file at once.
//
// State: NotStarted -> Playing (SetPlaying) -> Clear or Fail (SetState). SetState does not
// need Playing first; a run in Fail never changes again; a Clear is evaluated again by a
// further SetState. Subscribers of State run inside SetState, after a clear's new high score
// is stored and before the counter is raised.
#include <memory>

#include "engine/rx/ReactiveProperty.h"
#include "foundation/Model.h"
#include "ingame/CameraModel.h"
#include "ingame/InGameState.h"
#include "ingame/InGameUIModel.h"
#include "ingame/InputType.h"
#include "masterdata/StageNormalDTO.h"
#include "masterdata/StageNormalOrderDTO.h"
#include "player/PlayerModel.h"

class InGameSceneModel : public Shared::MVVM::Model {
 public:
  using StageNormalDTO = Shared::Database::Game::StageNormalDTO;
  using StageNormalOrderDTO = Shared::Database::Game::StageNormalOrderDTO;

  // The stage's display name is StageNameJP when the template language is "jp", else
  // StageNameEN. The input type starts as Keyboard, whatever the device.
  InGameSceneModel(const StageNormalOrderDTO& stageOrder, const StageNormalDTO& stage);

  const std::shared_ptr<PlayerModel>& Player() const { return _player; }
  const std::shared_ptr<CameraModel>& Camera() const { return _camera; }
  const StageNormalOrderDTO& StageOrder() const { return _stageOrder; }
  const StageNormalDTO& Stage() const { return _stage; }
  const std::shared_ptr<InGameUIModel>& UI() const { return _ui; }
  const engine::ReactiveProperty<InGameState>& State() const { return _state; }
  ::InputType InputType() const { return _inputType; }
  const engine::ReactiveProperty<bool>& IsBossLoseBalance() const { return _isBossLoseBalance; }

  // The persistent counts of failed and cleared runs; each set is saved at once.
  int FailCount() const;
  void SetFailCount(int count);
  int SuccessCount() const;
  void SetSuccessCount(int count);

  // The stored best score of this stage; 0 when it has none.
  int GetHighScore() const;
  // Stores `score` when the player's current Score beats the stored best; else nothing.
  void UpdateHighScore(int score);
  // Ends the run with its final score (points): Clear when the pose held, no boss lost its
  // balance and score >= the stage's clear score (the high score then takes the score
  // truncated toward zero, and the success count rises); otherwise Fail (the fail count
  // rises). Nothing happens once the run has failed.
  void SetState(float score);
  // The character reached the goal: the run ends as a clear at `score` (the high score is kept
  // as SetState keeps it, and the success count rises), whatever the score and the pose. A run
  // already Clear or Fail stays as it is.
  void ReachGoal(float score);
  // Whether the run ended at the goal.
  bool ReachedGoal() const { return _reachedGoal; }
  void SetPlaying();
  // A run that counts nothing (a demonstration): SetState and ReachGoal end it as ever but
  // write no high score and no counter.
  void SetCountsNothing() { _counts = false; }
  bool Counts() const { return _counts; }
  // Whether the stored best score of this stage reaches its clear score (the stage has been
  // cleared at some time, not necessarily by this run).
  bool IsClear() const;
  void SetBossLoseBalance(bool isLose);
  void SetInputType(::InputType inputType);

 private:
  // A clear in one write of the progress (see SetState), unless the run counts nothing.
  void RecordClear(float score);

  engine::ReactiveProperty<InGameState> _state{InGameState::NotStarted};
  engine::ReactiveProperty<bool> _isBossLoseBalance{false};
  bool _reachedGoal = false;
  StageNormalOrderDTO _stageOrder;
  StageNormalDTO _stage;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<CameraModel> _camera;
  std::shared_ptr<InGameUIModel> _ui;
  ::InputType _inputType = ::InputType::Keyboard;
  bool _counts = true;
};
