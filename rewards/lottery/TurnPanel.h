#pragma once
// The prize wheel: eight 45° segments; a paid spin costs drawPrice brawns (BrawnPanel opens when
// short), a rewarded video ("Draws") buys a run of five spins, each started once the prize tip
// of the one before was collected. A spin turns 4 or 5 whole turns plus one over 4 s (scaled
// time, in-out cubic) and always rests at (dwId − 1) × 45°; the segment is drawn by the
// catalogue's weights (the 315° segment has none). Its brawns are granted when it stops.
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "shell/BasePanel.h"

class TurnPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "TurnPanel";
  static constexpr const char* VideoTag = "Draws";
  static constexpr float SpinSeconds = 4;
  static constexpr int FiveSpins = 5;
  engine::Ref<engine::Transform> turnTable;
  engine::Ref<engine::UiButton> adDrawBtn, coinDrawBtn, closeBtn;
  engine::Ref<engine::UiLabel> price;
  int drawPrice = 2;
  engine::Tween sequence;
  int dwId = 1;
  bool Drawflag = false;
  bool isFiveDraw = false;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void PlayTurn();
  void AdPlayTurn();
  void PlayDraw();
  engine::Routine PlayFiveDraw();
  static int GetDwId();
  void ClearTween();
  void OnTurnUpdate();
  void OnTurnFinished();
  // The wheel's resting angle for segment `id` (degrees).
  static float RestAngle(int id) { return static_cast<float>(id - 1) * 45; }
  const char* Name() const override { return PanelName; }

 private:
  void SetButtons(bool interactable);
};
