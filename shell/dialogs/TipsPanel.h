#pragma once
// The prize tip after a reward: the amount (or an item's name) with a coin or brawn picture;
// its button runs the caller's callback once and closes. Callers show the panel, then call
// UpdateContext on it.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "shell/BasePanel.h"

class TipsPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "TipsPanel";
  static constexpr int BrawnType = 2;  // sprites[1]; any other type shows sprites[0] (coins)

  engine::Ref<engine::UiImage> image;
  engine::Ref<engine::UiLabel> countText;
  engine::Ref<engine::UiButton> getBtn;
  std::shared_ptr<const engine::UiSprite> sprites[2];
  std::function<void()> GetAction;

  void Init() override;
  void ShowPanel() override;
  void UpdateContext(int type, int count, std::function<void()> cellBack);
  void UpdateContext(const std::string& name, std::shared_ptr<const engine::UiSprite> icon);
  void GetImg(int type);
  // The button's action: the callback (once), then the panel closes. Back does the same, so
  // a reward is never lost by leaving its tip.
  void Get();
  bool Back() override {
    Get();
    return true;
  }
  const char* Name() const override { return PanelName; }
};
