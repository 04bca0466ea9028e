#pragma once
// The camera switch of one run: whether the finish camera frames the character. Turned true
// while the character's finish countdown runs (and when a boss falls), false otherwise.
// Created by the in-game state model; CameraVM shows it.
#include "engine/rx/ReactiveProperty.h"
#include "foundation/Model.h"

class CameraModel : public Shared::MVVM::Model {
 public:
  // Read-only view; changes only through SetCountDown, and notifies only on a change.
  const engine::ReactiveProperty<bool>& IsCountDown() const { return _isCountDown; }
  void SetCountDown(bool finish) { _isCountDown.SetValue(finish); }

 private:
  engine::ReactiveProperty<bool> _isCountDown{false};
};
