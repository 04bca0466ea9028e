/*
 * Runs a lottery in which the result is drawn first and the highlight then walks to it.
 * StartLuckyDraw checks the stored chances, draws a box, starts the Move routine and stores one
 * chance less; Move grants the prize through GetRewardDraw only when the walk ends. The stored
 * count is the one source for the label and buttons, so InitDrawCount has to run after each change
 * to it.
 */
#include "rewards/lottery/DrawPanel.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "rewards/ItemRecords.h"
#include "rewards/PrizeDraw.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardHost.h"
#include "shell/BrawnManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/dialogs/TipsPanel.h"

namespace {

// Looked up afresh on each use, because the panel may be gone by the time a walk or a video ends.
DrawPanel* LivePanel() {
  return dynamic_cast<DrawPanel*>(UIManager::Instance().Find(DrawPanel::PanelName));
}

}  // namespace

void goLuckyDraw::OnStart() {
  if (transparentBox) transparentBox->Owner().SetActive(false);
}

int goLuckyDraw::RandomNum(const std::vector<int>& rate, int total) {
  return PrizeDraw::RandomNum(rate, total);
}

void goLuckyDraw::StartLuckyDraw() {
  num = std::max(0, DrawPanel::GetDrawCount());
  DrawPanel* panel = LivePanel();
  // Without a chance the press offers a video instead of a draw.
  if (num == 0) {
    if (panel) panel->AddDrawCount();
    return;
  }
  // An empty box list has to stop here, since the clamp below would otherwise give index -1.
  if (isRotate || boxList.empty()) return;
  isRotate = true;
  const RewardCatalogue& catalogue = RewardCatalogue::Get();
  AA = catalogue.lotteryWeights;
  // By the walk PrizeDraw.h describes, 30-30-26-10-1-1-1-1 with total 100 gives box 0 for r =
  // 1..29, box 1 for 30..59 and box 7 for 99. At r = 100 no running sum exceeds r, so box 0 gets
  // its thirtieth value. The min keeps the result inside a shorter box list.
  const int drawn =
      std::min(RandomNum(AA, catalogue.lotteryTotal), static_cast<int>(boxList.size()) - 1);
  chooseBox = boxList[drawn];
  if (transparentBox) transparentBox->Owner().SetActive(true);
  StartRoutine(Move(drawn));
  ItemRecords::SetInt(drawCountPPName, std::max(0, num - 1));
  if (panel) panel->InitDrawCount();
}

engine::Routine goLuckyDraw::Hop(int box) {
  if (transparentBox && boxList[box]) {
    const engine::Vec3 at = boxList[box]->LocalPosition() + engine::Vec3{0, HopDrop, 0};
    engine::TransformTweens::MoveLocalTo(transparentBox.Get(), at, HopSeconds);
  }
  // The wait runs even when the highlight or box is missing, so the walk keeps its length.
  co_await engine::WaitSeconds{HopSeconds};
}

engine::Routine goLuckyDraw::Move(int drawn) {
  // The walk finishes the row from the last result, makes two full rounds and stops on the drawn
  // box. With eight boxes, from box 5 to box 2, that is 3 + 16 + 3 = 22 hops, about 2.2 s.
  const int boxes = static_cast<int>(boxList.size());
  for (int box = std::clamp(index, 0, boxes - 1); box < boxes; ++box) co_await Hop(box);
  index = drawn;
  for (int round = 0; round < 2; ++round)
    for (int box = 0; box < boxes; ++box) co_await Hop(box);
  for (int box = 0; box <= drawn; ++box) co_await Hop(box);
  isRotate = false;
  if (DrawPanel* panel = LivePanel()) {
    panel->InitDrawCount();
    panel->GetRewardDraw(index);
  }
}

void DrawPanel::Init() {
  engine::Ref<DrawPanel> self(this);
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<DrawPanel>(); });
  OnClick(drawBtn, [self] {
    if (self && self->lucky) self->lucky->StartLuckyDraw();
  });
  OnClick(getCountBtn, [self] {
    if (self) self->AddDrawCount();
  });
  InitDrawCount();
}

void DrawPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdInGame();
}

void DrawPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

int DrawPanel::GetDrawCount() {
  return ItemRecords::Int(goLuckyDraw::drawCountPPName);
}

void DrawPanel::InitDrawCount() {
  const int count = std::max(0, GetDrawCount());
  if (getCountBtn) getCountBtn->Owner().SetActive(count <= 0);
  if (drawBtn) drawBtn->interactable = count > 0;
  if (numTxt) numTxt->SetText("X" + std::to_string(count));
}

void DrawPanel::AddDrawCount() {
  RewardHost::Video(VideoTag, [](bool watched) {
    if (!watched) {
      RewardHost::Alert("获得抽奖次数失败!", "Failed to get draw count!");
      return;
    }
    // The chances are stored before the panel is looked up, so they count even if it has closed.
    // The alert texts spell out the 5 and must change together with ChancesPerVideo.
    ItemRecords::SetInt(goLuckyDraw::drawCountPPName,
                        std::max(0, GetDrawCount()) + ChancesPerVideo);
    if (DrawPanel* panel = LivePanel()) panel->InitDrawCount();
    RewardHost::Alert("成功获得5次抽奖机会!",
                      "Successfully obtained 5 chances of winning the lottery!");
  });
}

void DrawPanel::GetRewardDraw(int id) {
  const auto& boxes = RewardCatalogue::Get().lottery;
  if (id < 0 || id >= static_cast<int>(boxes.size())) return;
  const Prize& prize = boxes[id];
  BrawnManager& wallet = BrawnManager::Instance();
  const auto tip = [] { return UIManager::Instance().ShowPanel<TipsPanel>(); };
  switch (prize.kind) {
    case Prize::Kind::Coins:
    case Prize::Kind::Brawns: {
      if (prize.kind == Prize::Kind::Coins)
        wallet.AddCoins(prize.amount);
      else
        wallet.AddBrawns(prize.amount);
      if (TipsPanel* t = tip())
        t->UpdateContext(prize.tip, prize.amount, [] { RewardHost::RefreshMain(true, true); });
      break;
    }
    case Prize::Kind::Item: {
      if (!prize.key.empty()) ItemRecords::SetInt(prize.key, 1);
      // Item pictures start at box 4, so box 5 shows itemSprite[1]. For an id below 4 the unsigned
      // subtraction wraps to a huge value, fails the size check and gives no picture.
      const size_t picture = static_cast<size_t>(id) - 4;
      if (TipsPanel* t = tip())
        t->UpdateContext(AdShow::AdFanYi(prize.nameCh, prize.name),
                         picture < itemSprite.size() ? itemSprite[picture] : nullptr);
      break;
    }
  }
}
