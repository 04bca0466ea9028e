#pragma once
// What the in-game HUD shows of the stage: its clear score (points) and its display name,
// already chosen for the template language.
#include <string>
#include <utility>

#include "foundation/Model.h"

class InGameUIModel : public Shared::MVVM::Model {
 public:
  InGameUIModel(int clearScore, std::string stageName)
      : _clearScore(clearScore), _stageName(std::move(stageName)) {}

  int ClearScore() const { return _clearScore; }
  const std::string& StageName() const { return _stageName; }

 private:
  int _clearScore;
  std::string _stageName;
};
