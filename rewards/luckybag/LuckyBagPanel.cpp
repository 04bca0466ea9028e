/*
 * Shared flow of the tapping panels: Tap counts presses in btnNum, and at the goal the subclass
 * calls RequestVideo, which asks for the video and hides the panel. A watched video leads to
 * GetReward, which adds the brawns and opens the tip. Beside this, ReduceProgress drains the same
 * btnNum, while ShowItem and showBtns only animate.
 */
#include "rewards/luckybag/LuckyBagPanel.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "rewards/PrizeDraw.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardHost.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/dialogs/TipsPanel.h"

using engine::TransformTweens;

void LuckyBagPanel::ShowPanel() {
  BasePanel::ShowPanel();
  HoldGameTime();
}

void LuckyBagPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  if (engine::GameObject* event = engine::GameObject::FindWithTag(EventTag()))
    engine::GameObject::Destroy(event);
}

void LuckyBagPanel::GetReward(const std::string& panel, bool coins) {
  const auto& prizes = RewardCatalogue::Get().luckyBags;
  // Must come before the draw, whose upper bound is included: three prizes give indexes 0..2, but
  // an empty list would give the range 0..-1.
  if (prizes.empty()) return;
  const Prize prize = prizes[PrizeDraw::Uniform(0, static_cast<int>(prizes.size()) - 1)];
  BrawnManager::Instance().AddBrawns(prize.amount);
  UIManager& ui = UIManager::Instance();
  ui.HidePanel(panel);  // lets go of its hold on the game's time
  if (auto* tip = ui.ShowPanel<TipsPanel>())
    tip->UpdateContext(prize.tip, prize.amount, [coins] { RewardHost::RefreshMain(coins, true); });
}

void LuckyBagPanel::RequestVideo(const char* tag, bool refreshCoins) {
  engine::Log::Info(VideoLog);
  // The callback takes a copy of the name, not the panel, because the panel is hidden below and
  // the answer may come later; GetReward is static for the same reason.
  const std::string panel = Name();
  RewardHost::EventVideo(tag, [panel, refreshCoins](bool watched) {
    if (!watched) return;
    engine::Log::Info("获得道具");
    GetReward(panel, refreshCoins);
  });
  UIManager::Instance().HidePanel(panel);
}

engine::Routine LuckyBagPanel::ShowItem(engine::Ref<engine::GameObject> item) {
  if (!item) co_return;
  item->SetActive(true);
  if (item->GetTransform().ChildCount() == 0) co_return;
  engine::Transform* child = item->GetTransform().Child(0);
  child->SetLocalScale(engine::Vec3(0));
  co_await engine::WaitRealSeconds{0.1f};
  // The item can be destroyed during the wait, and `child` is a raw pointer into it, so it is used
  // only after this check.
  if (!item) co_return;
  engine::Sequence pop = engine::Sequence::Create(&child->Owner());
  pop.Append(TransformTweens::ScaleTo(child, 1.f, 0.3f).SetEasing(engine::Easing::InOutBack));
  pop.Append(TransformTweens::RotateLocalTo(child, {0, 0, 20}, 0.3f)
                 .SetEasing(engine::Easing::Linear)
                 .SetLoops(engine::Tween::Forever, engine::LoopMode::BackAndForth));
  pop.SetUnscaled();
}

engine::Routine LuckyBagPanel::showBtns(engine::Ref<engine::UiButton> close) {
  if (!close) co_return;
  close->Owner().SetActive(true);
  close->OwnerTransform().SetLocalScale(engine::Vec3(0));
  co_await engine::WaitRealSeconds{static_cast<float>(closeBtnTime)};
  if (!close) co_return;
  TransformTweens::ScaleTo(&close->OwnerTransform(), 1.f, fadeTime)
      .SetEasing(engine::Easing::OutBounce)
      .SetUnscaled();
}

engine::Routine LuckyBagPanel::ReduceProgress(engine::Ref<engine::UiSlider> slider) {
  // Tap resets btnNum in the same call that reaches the goal, so this keeps running across goals.
  // With btnMax 5 and btnNum 2, one step gives 1.9 and a slider value of 0.38.
  while (btnNum < static_cast<float>(btnMax)) {
    co_await engine::WaitRealSeconds{0.1f};
    btnNum -= 0.1f;
    if (btnNum < 0) btnNum = 0;
    if (slider) slider->SetValue(btnNum / static_cast<float>(btnMax));
  }
}

bool LuckyBagPanel::Tap(const engine::Ref<engine::UiSlider>& slider, int threshold) {
  btnNum += 1;
  AdShow::AdVibShort();
  PlaySound(TapSound);
  if (slider) slider->SetValue(btnNum / static_cast<float>(btnMax));
  // Drained fractions count: with threshold 3, three taps that lost 0.1 in between stand at 2.9,
  // so a fourth is needed.
  if (btnNum < static_cast<float>(threshold)) return false;
  if (slider) slider->SetValue(1);
  btnNum = 0;
  return true;
}
