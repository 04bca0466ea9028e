/*
 * Both buttons close the panel through UIManager, but only okBtm first asks the host for its side
 * card.
 */
#include "shell/dialogs/SidebarPanel.h"

#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

void SidebarPanel::Init() {
  OnClick(okBtm, [] {
    AdShow::AdSideBar();
    UIManager::Instance().HidePanel<SidebarPanel>();
  });
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<SidebarPanel>(); });
}

void SidebarPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdInGame();
}
