#include "shell/dialogs/TipsPanel.h"

#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

void TipsPanel::Init() {
  OnClick(getBtn, [this] { Get(); });
}

void TipsPanel::Get() {
  if (GetAction) {
    auto action = std::move(GetAction);
    GetAction = nullptr;
    action();
  }
  UIManager::Instance().HidePanel<TipsPanel>();
}

void TipsPanel::ShowPanel() {
  BasePanel::ShowPanel();
  if (InStage()) HoldGameTime();
  AdShow::AdCom();
}

void TipsPanel::UpdateContext(int type, int count, std::function<void()> cellBack) {
  if (countText) countText->SetText(std::to_string(count));
  GetImg(type);
  GetAction = std::move(cellBack);
}

void TipsPanel::UpdateContext(const std::string& name,
                              std::shared_ptr<const engine::UiSprite> icon) {
  if (countText) countText->SetText(name);
  if (image) image->sprite = std::move(icon);
}

void TipsPanel::GetImg(int type) {
  if (!image) return;
  image->sprite = sprites[type == BrawnType ? 1 : 0];
  image->SetNativeSize();
}
