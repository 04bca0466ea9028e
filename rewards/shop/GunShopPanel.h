#pragma once
// The gun shop, opened by the home screen's shop button: one gun on show with its name, its
// price (or "Owned") and five stat bars filled 0.01 every 0.01 s of game time; buying marks it
// owned ("PelmorandixGun" + n; gun 0 is free and owned whenever it is shown). Its tabs lead to
// the role/wear shop and the skin shops.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "shell/BasePanel.h"

// A gun of the shop (values from the catalogue); `state` is filled by the panel.
class GunsItem : public engine::Behaviour {
 public:
  int id = 0;
  std::string name, nameCh;
  int price = 0;
  int state = 0;
  float Damage = 0, Accuracy = 0, FireRate = 0, Portablity = 0, Bullets = 0;
  const char* TypeName() const override { return "GunsItem"; }
};

class GunShopPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "GunShopPanel";
  static inline const std::string saveGunName = "PelmorandixGun";
  static constexpr float FillStep = 0.01f;  // fill amount per step and seconds per step
  std::vector<engine::Ref<GunsItem>> gunsItems;
  engine::Ref<engine::UiButton> buyBtn;
  engine::Ref<engine::UiLabel> GunName, GunPrice;
  engine::Ref<engine::UiImage> damageBar, accuracyBar, fireRateBar, portablityBar, bulletsBar;
  engine::Ref<engine::UiLabel> coins;
  engine::Ref<engine::UiButton> coinsBtn, closeBtn;
  // Tabs of ours to the shops no other screen opens (each opens its panel by name).
  std::vector<std::pair<engine::Ref<engine::UiButton>, std::string>> shopTabs;
  int selectGunId = 0;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void GetGun(int id);
  void BuyGun(int id);
  void ChangeCoins();
  engine::Routine SetFiller(engine::Ref<engine::UiImage> img, float amount);
  const char* Name() const override { return PanelName; }
};
