#pragma once
// The box lottery: stored chances ("VandrelockettsLotteryDrawCount"), five more per rewarded
// video ("GetDrawCount"); a draw spends one and walks a highlight around the eight boxes to the
// box drawn by the weights "30-30-26-10-1-1-1-1" (the catalogue's), whose prize it grants.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "shell/BasePanel.h"

class goLuckyDraw : public engine::Behaviour {
 public:
  static inline const std::string drawCountPPName = "VandrelockettsLotteryDrawCount";
  static constexpr float HopSeconds = 0.1f;
  static constexpr float HopDrop = -8;  // canvas units below the box's centre
  engine::Ref<engine::Transform> transparentBox;
  std::vector<engine::Ref<engine::Transform>> boxList;
  engine::Ref<engine::Transform> chooseBox;
  bool isRotate = false;
  int index = 0;
  int num = 0;
  std::vector<int> AA;

  void StartLuckyDraw();
  static int RandomNum(const std::vector<int>& rate, int total);
  engine::Routine Move(int drawn);
  const char* TypeName() const override { return "goLuckyDraw"; }

 protected:
  void OnStart() override;

 private:
  engine::Routine Hop(int box);
};

class DrawPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "DrawPanel";
  static constexpr const char* VideoTag = "GetDrawCount";
  static constexpr int ChancesPerVideo = 5;
  engine::Ref<engine::UiButton> closeBtn, drawBtn, getCountBtn;
  engine::Ref<goLuckyDraw> lucky;
  engine::Ref<engine::UiLabel> numTxt;
  std::vector<std::shared_ptr<const engine::UiSprite>> itemSprite;  // the item prizes, boxes 4..7

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void InitDrawCount();
  static int GetDrawCount();
  void AddDrawCount();
  void GetRewardDraw(int id);
  const char* Name() const override { return PanelName; }
};
