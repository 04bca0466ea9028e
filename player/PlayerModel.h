#pragma once
// The reactive state of the ragdoll character during one run: the score, the phase flags of
// the run and the two costume switches chosen from the stage's background. It holds no logic
// beyond setting values; the player controller writes it, the in-game scene reads it.
// IsFinish, IsGround and IsClear only ever go from false to true.
#include <string>

#include "engine/rx/ReactiveProperty.h"
#include "foundation/Model.h"

class PlayerModel : public Shared::MVVM::Model {
 public:
  PlayerModel(const std::string& bgName, int stageOrder);

  // Read-only views of the reactive values (subscribe through AsObservable(), Where() or
  // Changes()); they change only through the operations below. Score is in points.
  const engine::ReactiveProperty<float>& Score() const { return _score; }
  const engine::ReactiveProperty<bool>& IsFinish() const { return _isFinish; }
  const engine::ReactiveProperty<bool>& IsCountDown() const { return _isCountDown; }
  const engine::ReactiveProperty<bool>& IsGround() const { return _isGround; }
  const engine::ReactiveProperty<bool>& IsReady() const { return _isReady; }
  const engine::ReactiveProperty<bool>& IsStop() const { return _isStop; }
  const engine::ReactiveProperty<bool>& IsCheckPose() const { return _isCheckPose; }
  const engine::ReactiveProperty<bool>& IsClear() const { return _isClear; }

  bool IsPhone() const { return _isPhone; }
  void SetIsPhone(bool isPhone) { _isPhone = isPhone; }
  bool IsTie() const { return _isTie; }
  void SetIsTie(bool isTie) { _isTie = isTie; }

  void AddScore(float score);
  void SetCountDown(bool isCountDown);
  // Once true it stays true: a run finishes once.
  void Finish();
  void SetGround();
  void SetStop(bool stop);
  void SetCheckPose(bool check);
  void SetReady(bool ready);
  void SetClear(bool clear);

 private:
  engine::ReactiveProperty<float> _score{0.f};
  engine::ReactiveProperty<bool> _isFinish{false};
  engine::ReactiveProperty<bool> _isCountDown{false};
  engine::ReactiveProperty<bool> _isGround{false};
  engine::ReactiveProperty<bool> _isReady{false};
  engine::ReactiveProperty<bool> _isStop{false};
  engine::ReactiveProperty<bool> _isCheckPose{false};
  engine::ReactiveProperty<bool> _isClear{false};
  bool _isPhone = false;
  bool _isTie = false;
};
