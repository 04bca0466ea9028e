#pragma once
// The lucky-bag rain: every createSpeed seconds a bag button ("UI/Btn/FDBtn") appears at the
// next spawn point, scaled 0.8..1.2, and falls DidLine canvas units (diagonally or straight
// down) over 1..4 s; a tap on one counts for the live rain panel and removes it. The rain lasts
// `time` seconds, counted down on `timeText`; then the panel closes with no prize. All on real
// time. The buttons live on the rain page, so none outlives it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLabel.h"

class RainAnime : public engine::Behaviour {
 public:
  static constexpr const char* ButtonPath = "UI/Btn/FDBtn";
  std::vector<engine::Ref<engine::Transform>> downPostions, italicPostions;
  engine::Ref<engine::UiLabel> timeText;
  float minDownSpeed = 1.0f, maxDownSpeed = 4.0f;
  float createSpeed = 0.4f;
  int time = 20;
  int index = 0;
  engine::Vec3 DownLine{0};
  float DidLine = 1400.0f;
  bool DownType = true;
  std::vector<engine::Ref<engine::GameObject>> buttons;

  engine::GameObject* InitBtn();
  void DieBtn(engine::GameObject* obj);
  void ClearBtn();
  engine::Routine BtnRain();
  engine::Routine BtnDownRain();
  engine::Routine TimeDown();
  const char* TypeName() const override { return "RainAnime"; }

 protected:
  void OnStart() override;

 private:
  engine::Routine Rain(bool diagonal);
};
