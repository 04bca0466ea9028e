/*
 * Wires the two buttons and ties ad placements to the panel's visibility: AdCom follows the base
 * show, AdHome the base hide.
 */
#include "shell/dialogs/LogoutPanel.h"

#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

void LogoutPanel::Init() {
  OnClick(noBtn, [] { UIManager::Instance().HidePanel<LogoutPanel>(); });
  OnClick(yesBtn, [this] { LogoutGame(); });
}

void LogoutPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void LogoutPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void LogoutPanel::LogoutGame() {
  AdShow::AdLogout();
}
