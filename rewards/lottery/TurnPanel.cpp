/*
 * Spins a prize wheel to a segment chosen before the turn begins. PlayTurn charges brawns for one
 * spin, while AdPlayTurn starts a routine of five after a watched video; both use PlayDraw, whose
 * tween ends in OnTurnFinished, where the prize is added and the tip shown. Drawflag links them:
 * the tip's callback raises it, PlayFiveDraw waits for it, and PlayDraw uses it to set the
 * buttons, so it has to be false when a spin starts.
 */
#include "rewards/lottery/TurnPanel.h"

#include "rewards/PrizeDraw.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardHost.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/dialogs/TipsPanel.h"

void TurnPanel::Init() {
  drawPrice = RewardCatalogue::Get().wheelPrice;
  if (price) price->SetText("X" + std::to_string(drawPrice));
  engine::Ref<TurnPanel> self(this);
  OnClick(adDrawBtn, [self] {
    if (self) self->AdPlayTurn();
  });
  OnClick(coinDrawBtn, [self] {
    if (self) self->PlayTurn();
  });
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<TurnPanel>(); });
}

void TurnPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdInGame();
}

void TurnPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void TurnPanel::PlayTurn() {
  BrawnManager& wallet = BrawnManager::Instance();
  // Holding exactly the price is enough: at a price of 2, a player with 2 brawns spins and is left
  // with 0.
  if (wallet.Brawns() < drawPrice) {
    UIManager::Instance().ShowPanel("BrawnPanel");
    return;
  }
  wallet.DelBrawns(drawPrice);
  RewardHost::RefreshMain(false, true);
  isFiveDraw = false;
  PlayDraw();
}

void TurnPanel::AdPlayTurn() {
  engine::Ref<TurnPanel> self(this);
  RewardHost::Video(VideoTag, [self](bool watched) {
    if (!watched) {
      RewardHost::Alert("抽奖失败!", "Lottery failed!");
      return;
    }
    if (!self) return;
    self->isFiveDraw = true;
    self->StartRoutine(self->PlayFiveDraw());
  });
}

void TurnPanel::SetButtons(bool interactable) {
  for (auto* button : {adDrawBtn.Get(), coinDrawBtn.Get(), closeBtn.Get()})
    if (button) button->interactable = interactable;
}

int TurnPanel::GetDwId() {
  const RewardCatalogue& catalogue = RewardCatalogue::Get();
  // The fallback draws a dwId directly, not a list index, and leaves out dwId 8, which rests at
  // 315°. Otherwise the weights are as many as the segments, because the catalogue stores them
  // only then, so the drawn index fits the wheel list.
  if (catalogue.wheelWeights.empty()) return PrizeDraw::Uniform(1, 7);
  return catalogue.wheel[PrizeDraw::Weighted(catalogue.wheelWeights)].dwId;
}

void TurnPanel::ClearTween() {
  sequence.Kill();
  sequence = engine::Tween();
}

void TurnPanel::PlayDraw() {
  SetButtons(Drawflag);
  // The old tween is ended first so that two of them never turn the wheel at once.
  ClearTween();
  if (!turnTable) return;
  const int turns = PrizeDraw::Uniform(4, 5);
  dwId = GetDwId();
  // The starting angle cancels out of the end angle. For dwId 3, 4 turns and z = 45, end = 45 -
  // (1440 + 360 - 90 + 45) = -1710, which is 90° after whole turns are removed.
  const float z = turnTable->LocalEulerAngles().z;
  // Turning by −(turns × 360 + 360 − (dwId − 1) × 45 + z) leaves the wheel at (dwId − 1) × 45.
  const float end = z - (turns * 360.f + 360.f - RestAngle(dwId) + z);
  engine::Ref<TurnPanel> self(this);
  engine::Transform* wheel = turnTable.Get();
  sequence = engine::Tween::Value(wheel, z, end, SpinSeconds,
                                  [wheel](float angle) {
                                    engine::Vec3 euler = wheel->LocalEulerAngles();
                                    euler.z = angle;
                                    wheel->SetLocalEulerAngles(euler);
                                  })
                 .SetEasing(engine::Easing::InOutCubic)
                 .OnUpdated([self] {
                   if (self) self->OnTurnUpdate();
                 })
                 .OnCompleted([self] {
                   if (self) self->OnTurnFinished();
                 });
}

void TurnPanel::OnTurnUpdate() {
  Drawflag = false;
}

void TurnPanel::OnTurnFinished() {
  const RewardCatalogue& catalogue = RewardCatalogue::Get();
  // If no segment carries the drawn dwId, the default prize stands and 0 brawns are added; if
  // several do, the last one wins.
  Prize prize;
  for (const WheelSegment& segment : catalogue.wheel)
    if (segment.dwId == dwId) prize = segment.prize;
  BrawnManager::Instance().AddBrawns(prize.amount);
  engine::Ref<TurnPanel> self(this);
  if (auto* tip = UIManager::Instance().ShowPanel<TipsPanel>())
    tip->UpdateContext(prize.tip, prize.amount, [self] {
      if (self) {
        // In a run of five the flag stays true to release the waiting routine. After a single spin
        // it drops back to false, so the next PlayDraw disables the buttons.
        self->Drawflag = true;
        self->SetButtons(true);
        if (!self->isFiveDraw) self->Drawflag = false;
      }
      RewardHost::RefreshMain(true, true);
    });
}

engine::Routine TurnPanel::PlayFiveDraw() {
  for (int left = FiveSpins; left > 0; --left) {
    // The flag is still true from the previous tip; without this reset the buttons would stay
    // enabled and the wait could end before the new prize is collected.
    Drawflag = false;
    PlayDraw();
    engine::WaitUntil collected{[this] { return Drawflag; }};
    co_await collected;
  }
  Drawflag = false;
}
