#pragma once
// The camera switch of a run: while IsCountDown is true the stage's finish camera shows the
// landed character, otherwise the normal camera follows the run.
#include "engine/rx/ReactiveProperty.h"
#include "foundation/Model.h"

class CameraModel : public Shared::MVVM::Model {
 public:
  const engine::ReactiveProperty<bool>& IsCountDown() const { return _isCountDown; }
  void SetCountDown(bool finish) { _isCountDown.SetValue(finish); }

 private:
  engine::ReactiveProperty<bool> _isCountDown{false};
};
