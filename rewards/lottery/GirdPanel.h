#pragma once
// The nine-box grid: each box (a cover over its prize picture) opens once for the life of the
// installation ("GirdBox" + id = 1) and grants its prize. Two free openings per panel instance
// while fewer than two boxes were claimed when it opened, then one opening per rewarded video
// ("GirdDraw"). The box opened is drawn uniformly from the unclaimed ones.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSprite.h"
#include "shell/BasePanel.h"

// A box's cover: shown while unclaimed (state 0), hidden once claimed (1).
class GirdItem : public engine::Behaviour {
 public:
  int id = 0;
  int state = 0;
  engine::Ref<engine::GameObject> box;
  void UpdateState(int s);
  void InitItem() { UpdateState(state); }
  const char* TypeName() const override { return "GirdItem"; }
};

// A box's prize picture: scaled from 0 to 1 over 1 s of real time when the box opens.
class GirdImg : public engine::Behaviour {
 public:
  int id = 0, type = 1, state = 0;
  engine::Ref<engine::UiImage> reward;
  void InitItem();
  void ShowImg();
  const char* TypeName() const override { return "GirdImg"; }
};

class GirdPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "GirdPanel";
  static constexpr const char* VideoTag = "GirdDraw";
  static inline const std::string BoxKey = "GirdBox";
  static constexpr int Boxes = 9;
  engine::Ref<engine::UiButton> closeBtn, openBtn, freeBtn;
  std::vector<engine::Ref<GirdItem>> Items;
  std::vector<engine::Ref<GirdImg>> imgs;
  std::shared_ptr<const engine::UiSprite> sprites[2];  // coins, brawns
  std::vector<int> dwIds{0, 1, 2, 3, 4, 5, 6, 7, 8};
  int drawCount = 0;
  int drawLimitCount = 2;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void DrawBox();
  void AdDrawBox();
  void OnDraw(int dwId);
  static int GetDrawType(int dwId);
  std::shared_ptr<const engine::UiSprite> GetImg(int type) const;
  const char* Name() const override { return PanelName; }

 private:
  // Draws an unclaimed box, grants it and opens it; false when none is left.
  bool OpenOne();
};
