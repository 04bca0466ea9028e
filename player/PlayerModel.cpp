/*
 * Derives the costume switches from the background name and passes each state change to its
 * reactive property, where subscribers can follow it.
 */
#include "player/PlayerModel.h"

// The comparison is exact and case-sensitive; a name matching none of the three leaves both
// switches off.
PlayerModel::PlayerModel(const std::string& bgName, int /*stageOrder*/)
    : _isPhone(bgName == "Station"), _isTie(bgName == "House" || bgName == "HouseOutSide") {}

void PlayerModel::AddScore(float score) {
  _score.SetValue(_score.Value() + score);
}
void PlayerModel::SetCountDown(bool isCountDown) {
  _isCountDown.SetValue(isCountDown);
}
void PlayerModel::Finish() {
  _isFinish.SetValue(true);
}
void PlayerModel::SetGround() {
  _isGround.SetValue(true);
}
void PlayerModel::SetStop(bool stop) {
  _isStop.SetValue(stop);
}
void PlayerModel::SetCheckPose(bool check) {
  _isCheckPose.SetValue(check);
}
void PlayerModel::SetReady(bool ready) {
  _isReady.SetValue(ready);
}
void PlayerModel::SetClear(bool clear) {
  _isClear.SetValue(clear);
}
