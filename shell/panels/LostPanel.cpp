#include "shell/panels/LostPanel.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/UiColumn.h"
#include "engine/ui/UiRect.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/LoseAdvice.h"
#include "shell/panels/ResultTexts.h"
#include "shell/panels/StageFlow.h"
#include "shell/scenes/ShellScenes.h"

namespace {

// Shows the passed or the failed mark of one check.
void Check(bool passed, const engine::Ref<engine::GameObject>& passedMark,
           const engine::Ref<engine::GameObject>& failedMark) {
  if (passedMark) passedMark->SetActive(passed);
  if (failedMark) failedMark->SetActive(!passed);
}

}  // namespace

void LostPanel::Init() {
  UI = IInGameUI::Find();
  uiComponent_ = dynamic_cast<engine::Component*>(UI);
  ResultTexts::Fill(UI, HighScore.Get(), TargetScore.Get());
  Check(firstBool, firstTrue, firstFalse);
  Check(!secondBool, secondTrue, secondFalse);
  if (secondRow) {
    const bool boss = UI && UI->StageHasBoss();
    secondRow->SetActive(boss);
    if (const auto* row = secondRow->GetComponent<engine::UiRect>(); row && !boss)
      engine::CloseRowGap(*row, checkPitch);  // the card closes up around the hidden row
  }
  // The score check is the clear's own rule: a score equal to the clear score reaches it.
  Check(UI && UI->GetScore() >= UI->GetClearScore(), thirdTrue, thirdFalse);
  if (Advice)
    Advice->SetText(LoseAdvice::Text(verdict, firstBool, secondBool,
                                     UI && UI->GetScore() < UI->GetClearScore()));
  OnClick(restartBtn, [this] { Restart(); });
  OnClick(homeBtn, [this] { GoHome(); });
  const bool showMe = UI && UI->CanShowMe();
  if (showMeBtn) showMeBtn->Owner().SetActive(showMe);
  if (engine::UiRect* home = homeBtn ? homeBtn->Owner().GetComponent<engine::UiRect>() : nullptr;
      home && !showMe)
    home->anchoredPosition.x = 0;
  OnClick(showMeBtn, [this] { ShowMe(); });
}

void LostPanel::ShowPanel() {
  BasePanel::ShowPanel();
  PlaySound("Sounds/Lost");
  AdShow::AdLost();
  ClientIdeSystem::Control(ClientIde::ReqOperate, 4);
}

IInGameUI* LostPanel::LiveUI() const {
  return uiComponent_ ? UI : nullptr;
}

void LostPanel::OnUpdate() {
  IInGameUI* ui = LiveUI();
  if (!ui || !showMeBtn) return;
  auto* caption = showMeBtn->Owner().GetComponentInChildren<engine::UiLabel>();
  if (!caption) return;
  if (showMeCaption_.empty()) {
    showMeCaption_ = caption->Text();
    // A note is longer than the caption: drawn smaller, so that it shows whole.
    caption->minFontSize = caption->style.fontSize * NoteScale;
  }
  const std::string note = ui->ShowMeNote();
  caption->SetText(note.empty() ? showMeCaption_ : note);
  showMeBtn->interactable = ui->ShowMeReady();
}

void LostPanel::HidePanel(std::function<void()> cellBack) {
  if (IInGameUI* ui = LiveUI()) ui->CancelShowMe();
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdInGame();
}

void LostPanel::Restart() {
  StageFlow::Restart();
}

void LostPanel::GoHome() {
  StageFlow::GoHome();
}

void LostPanel::ShowMe() {
  if (IInGameUI* ui = LiveUI()) ui->ShowMe();
}
