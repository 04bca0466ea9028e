#pragma once
// The wobble of an ad button: from when it starts, it turns to 20 degrees about the screen
// normal over fadeTime seconds and back, for ever, linear, on real time (so it keeps moving
// while the game is paused).
#include "engine/core/Behaviour.h"

class AdBtnAnime : public engine::Behaviour {
 public:
  static constexpr float WobbleDegrees = 20;
  float fadeTime = 0.5f;  // seconds of one swing, set in the asset
  const char* TypeName() const override { return "AdBtnAnime"; }

 protected:
  void OnStart() override;
};
