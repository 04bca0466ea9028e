#include "shell/dialogs/ExitPanel.h"

#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

void ExitPanel::Init() {
  OnClick(noBtn, [] { UIManager::Instance().HidePanel<ExitPanel>(); });
  OnClick(yesBtn, [this] { ExitGame(); });
}

void ExitPanel::ShowPanel() {
  engine::Ref<ExitPanel> self(this);
  AdShow::AdQuitFrom(
      [self] {
        if (!self) return;
        AdShow::AdCom();
        self->PanelFadeIn();
      },
      [self] {
        if (self) self->ExitGame();
      });
}

void ExitPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
}

void ExitPanel::ExitGame() {
  UIManager::Instance().HidePanel<ExitPanel>();
  AdShow::AdQuit();
}
