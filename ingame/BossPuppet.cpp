#include "ingame/BossPuppet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

float BossPuppet::TiltDegrees() const {
  if (!body) return 0;
  const engine::Vec3 up = body->Rotation() * engine::Vec3{0, 1, 0};
  const float cosine = std::clamp(up.y / std::max(glm::length(up), 1e-6f), -1.f, 1.f);
  return glm::degrees(std::acos(cosine));
}

void BossPuppet::OnFixedStep() {
  if (!_lost && TiltDegrees() > MaxTiltDegrees) LoseBalance();
}

void BossPuppet::LoseBalance() {
  if (_lost) return;
  _lost = true;
  _loseBalance.OnNext();
}
