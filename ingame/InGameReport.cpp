/*
 * Copies the state of the running in-game scene into one plain record. Capture finds the scene's
 * view model, reads its model, and asks the shell's UIManager which result panel is active.
 */
#include "ingame/InGameReport.h"

#include "engine/core/GameObject.h"
#include "ingame/InGameSceneVM.h"
#include "shell/UIManager.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/WinPanel.h"

namespace {

bool Showing(const char* panelName) {
  const BasePanel* panel = UIManager::Instance().Find(panelName);
  return panel && panel->Owner().ActiveInHierarchy();
}

}  // namespace

InGameReport InGameReport::Capture() {
  InGameReport report;
  const InGameSceneVM* run = engine::GameObject::FindComponent<InGameSceneVM>();
  // A view model without a model counts as no run; InGameSceneVM stays that way when OnWake finds
  // no stage record to play.
  if (!run || !run->GetModel()) return report;
  const InGameSceneModel& model = *run->GetModel();
  report.hasRun = true;
  report.stage = model.Stage().StageName;
  report.orderId = model.StageOrder().OrderId;
  report.state = model.State().Value();
  report.highScore = model.GetHighScore();
  report.failCount = model.FailCount();
  report.successCount = model.SuccessCount();
  report.bossFell = model.IsBossLoseBalance().Value();
  if (model.UI()) report.stageTitle = model.UI()->StageName();
  if (Showing(WinPanel::PanelName))
    report.panel = WinPanel::PanelName;
  else if (Showing(LostPanel::PanelName))
    report.panel = LostPanel::PanelName;
  return report;
}
