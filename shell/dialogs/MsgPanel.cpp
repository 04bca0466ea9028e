#include "shell/dialogs/MsgPanel.h"

#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

void MsgPanel::Init() {
  OnClick(okBtm, [] { UIManager::Instance().HidePanel<MsgPanel>(); });
}

void MsgPanel::ShowPanel() {
  BasePanel::ShowPanel();
  if (InStage()) HoldGameTime();
  AdShow::AdInGame();
}
