#pragma once
// The one-time gift pack: one rewarded video ("GetPackItem") grants the catalogue's pack (20
// brawns) once per installation ("VandrelockettsPackGetState" = 1), refreshes the home screen's
// energy and shows the pack on the prize tip. The claim button shows exactly while the pack is
// unclaimed. A failed video alerts; nothing is granted.
#include <memory>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiSprite.h"
#include "shell/BasePanel.h"

class PackPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "PackPanel";
  static constexpr const char* VideoTag = "GetPackItem";
  static inline const std::string SavePackGetState = "VandrelockettsPackGetState";
  engine::Ref<engine::UiButton> closeBtn, getPackBtn;
  std::shared_ptr<const engine::UiSprite> itemSprite;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void GetPackReward();
  // Grants the pack unless it was claimed already (a second answer grants nothing).
  void GetAllReward();
  static bool Claimed();
  const char* Name() const override { return PanelName; }

 private:
  void ShowClaimButton();
  // A video answer after the panel closed still grants the pack (the tip without its picture).
  static void GrantPack(std::shared_ptr<const engine::UiSprite> picture);
  bool wired_ = false;
};
