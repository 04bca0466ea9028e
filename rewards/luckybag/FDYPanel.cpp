/*
 * Runs the panel in two pages: either start button swaps OpenForm for FDYForm, and taps on the
 * falling bags then arrive from RainAnime through OnBtnClick.
 */
#include "rewards/luckybag/FDYPanel.h"

#include "rewards/PrizeDraw.h"
#include "shell/UIManager.h"

void FDYPanel::Init() {
  btnMax = PrizeDraw::Uniform(3, 7);
  StartRoutine(showBtns(closeBtn));
  if (OpenForm) OpenForm->SetActive(true);
  if (FDYForm) FDYForm->SetActive(false);
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<FDYPanel>(); });
  engine::Ref<FDYPanel> self(this);
  const auto startRain = [self] {
    if (!self) return;
    if (self->OpenForm) self->OpenForm->SetActive(false);
    if (self->FDYForm) self->FDYForm->SetActive(true);
  };
  OnClick(openBtn, startRain);
  OnClick(formBtn, startRain);
}

void FDYPanel::ShowPanel() {
  LuckyBagPanel::ShowPanel();
  StartRoutine(ShowItem(fdItem));
}

void FDYPanel::OnBtnClick() {
  // There is no slider and Init starts no ReduceProgress, so presses never drain: slow taps count
  // as much as quick ones.
  if (!Tap(nullptr, Threshold())) return;
  RequestVideo(VideoTag, true);
  if (rainAnime) rainAnime->ClearBtn();
}

void FDYPanel::onDele() {
  if (rainAnime) rainAnime->ClearBtn();
  UIManager::Instance().HidePanel<FDYPanel>();
}
