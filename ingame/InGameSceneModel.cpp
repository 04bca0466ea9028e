/*
 * Decides how a run ends and what is kept of it. SetState and ReachGoal are the two ways to an
 * end, and both pass a clear through RecordClear before the state turns Clear. A fail turns the
 * state first and raises its counter afterwards. Counters and high score are read from the store
 * at each call, so the model holds no copy that could go stale.
 */
#include "ingame/InGameSceneModel.h"

#include <cassert>
#include <cmath>

#include "masterdata/LanguageManager.h"
#include "persistence/SaveDataManager.h"

namespace {

SaveDataManager& Progress() {
  SaveDataManager* store = SaveDataManager::I();
  assert(store && "the stage-progress store runs before any run is played");
  return *store;
}

std::string DisplayName(const Shared::Database::Game::StageNormalDTO& stage) {
  LanguageManager* language = LanguageManager::I();
  return LanguageManager::StageName(
      stage, language ? language->CurrentLanguage() : LanguageManager::DeviceDefault());
}

}  // namespace

InGameSceneModel::InGameSceneModel(const StageNormalOrderDTO& stageOrder,
                                   const StageNormalDTO& stage)
    : _stageOrder(stageOrder),
      _stage(stage),
      _player(std::make_shared<PlayerModel>(stage.BgName, stageOrder.OrderId)),
      _camera(std::make_shared<CameraModel>()),
      _ui(std::make_shared<InGameUIModel>(stage.ClearScore, DisplayName(stage))) {}

int InGameSceneModel::FailCount() const {
  return Progress().GetFailCount();
}

void InGameSceneModel::SetFailCount(int count) {
  Progress().UpdateFailCount(count);
}

int InGameSceneModel::SuccessCount() const {
  return Progress().GetSuccessCount();
}

void InGameSceneModel::SetSuccessCount(int count) {
  Progress().UpdateSuccessCount(count);
}

int InGameSceneModel::GetHighScore() const {
  return Progress().GetHighScore(_stage.StageName);
}

void InGameSceneModel::UpdateHighScore(int score) {
  if (_player->Score().Value() > static_cast<float>(GetHighScore()))
    Progress().UpdateScore(_stage.StageName, score);
}

void InGameSceneModel::SetState(float score) {
  // Keeps a fail final: OnBossLoseBalance calls SetState(0) before it finishes the player, and a
  // finish reported after that can neither turn the run into a clear nor count a second fail.
  if (_state.Value() == InGameState::Fail) return;
  const bool cleared = _player->IsCheckPose().Value() && !_isBossLoseBalance.Value() &&
                       score >= static_cast<float>(_stage.ClearScore);
  if (cleared) {
    RecordClear(score);
    _state.SetValue(InGameState::Clear);
  } else {
    _state.SetValue(InGameState::Fail);
    if (_counts) SetFailCount(FailCount() + 1);
  }
}

void InGameSceneModel::ReachGoal(float score) {
  const InGameState state = _state.Value();
  if (state == InGameState::Clear || state == InGameState::Fail) return;
  // Set before the state changes, because the State subscriber passes ReachedGoal() on to the
  // result panel.
  _reachedGoal = true;
  RecordClear(score);
  _state.SetValue(InGameState::Clear);
}

void InGameSceneModel::RecordClear(float score) {
  // The high score, the success count and the cleared stage order are one write of the
  // progress, done before the Clear state shows the result (which reads the new high score).
  if (!_counts) return;
  // The live score is compared before truncation: with 72 stored, 72.4 counts as best and writes
  // 72 again, while 72.0 does not and passes no score.
  const bool best = _player->Score().Value() > static_cast<float>(GetHighScore());
  Progress().RecordClear(
      _stage.StageName, _stageOrder.OrderId,
      best ? std::optional<int>(static_cast<int>(std::trunc(score))) : std::nullopt);
}

void InGameSceneModel::SetPlaying() {
  _state.SetValue(InGameState::Playing);
}

bool InGameSceneModel::IsClear() const {
  // Looks at the score alone: a goal reached at 30 points with a clear score of 50 and no better
  // score stored leaves this false.
  return GetHighScore() >= _stage.ClearScore;
}

void InGameSceneModel::SetBossLoseBalance(bool isLose) {
  _isBossLoseBalance.SetValue(isLose);
}

void InGameSceneModel::SetInputType(::InputType inputType) {
  _inputType = inputType;
}
