/*
 * Opens prize boxes at random and remembers each claimed one in a stored flag. Init copies those
 * flags into the covers and pictures and strikes claimed ids from dwIds, the pool OpenOne draws
 * from. The free button and the video button both end in OpenOne, where OnDraw pays the prize,
 * stores the flag and shrinks the pool before the cover is hidden and the picture grows.
 */
#include "rewards/lottery/GirdPanel.h"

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

int Claimed(int id) {
  return ItemRecords::Int(ItemRecords::Key(GirdPanel::BoxKey, id)) == 1 ? 1 : 0;
}

}  // namespace

void GirdItem::UpdateState(int s) {
  state = s;
  // Any state other than 0 or 1 is stored but leaves the cover as it was.
  if (!box || (s != 0 && s != 1)) return;
  box->SetActive(s == 0);
}

void GirdImg::InitItem() {
  if (!reward) return;
  if (auto* grid = dynamic_cast<GirdPanel*>(UIManager::Instance().Find(GirdPanel::PanelName)))
    reward->sprite = grid->GetImg(type);
  // The picture starts at scale 0, so an unclaimed one stays invisible; a claimed one grows in
  // again each time the panel is set up.
  reward->OwnerTransform().SetLocalScale(engine::Vec3(0));
  if (state == 1) ShowImg();
}

void GirdImg::ShowImg() {
  if (!reward) return;
  // The callback runs after the tween, when the image may be gone, so it holds a Ref and checks
  // it.
  engine::Ref<engine::UiImage> image = reward;
  engine::TransformTweens::ScaleTo(&reward->OwnerTransform(), 1.f, 1.f)
      .SetUnscaled()
      .OnCompleted([image] {
        if (image) image->SetNativeSize();
      });
}

void GirdPanel::Init() {
  for (const auto& item : Items) {
    if (!item) continue;
    item->state = Claimed(item->id);
    item->UpdateState(item->state);
    if (item->state == 1) std::erase(dwIds, item->id);
  }
  for (const auto& img : imgs) {
    if (!img) continue;
    img->type = GetDrawType(img->id);
    img->state = Claimed(img->id);
    img->InitItem();
  }
  engine::Ref<GirdPanel> self(this);
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<GirdPanel>(); });
  if (openBtn) openBtn->Owner().SetActive(false);
  OnClick(openBtn, [self] {
    if (self) self->AdDrawBox();
  });
  OnClick(freeBtn, [self] {
    if (self) self->DrawBox();
  });
  // Seven or fewer ids left of nine means at least two boxes are claimed, so only the video button
  // is offered.
  if (dwIds.size() <= 7) {
    if (openBtn) openBtn->Owner().SetActive(true);
    if (freeBtn) freeBtn->Owner().SetActive(false);
  }
}

void GirdPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdInGame();
}

void GirdPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
}

int GirdPanel::GetDrawType(int dwId) {
  // Odd ids 1, 3, 5 and 7 give type 2; even or out-of-range ids give 1. OnDraw pays from the
  // catalogue instead, so the grid data must keep the same pattern for picture and prize to agree.
  return dwId >= 0 && dwId < Boxes && dwId % 2 == 1 ? 2 : 1;
}

std::shared_ptr<const engine::UiSprite> GirdPanel::GetImg(int type) const {
  return type == 2 ? sprites[1] : sprites[0];
}

bool GirdPanel::OpenOne() {
  if (dwIds.empty()) return false;
  // Uniform includes both ends, hence size - 1. The id is copied out because OnDraw erases it from
  // dwIds.
  const int id = dwIds[PrizeDraw::Uniform(0, static_cast<int>(dwIds.size()) - 1)];
  OnDraw(id);
  for (const auto& item : Items)
    if (item && item->id == id) item->UpdateState(1);
  for (const auto& img : imgs)
    if (img && img->id == id) img->ShowImg();
  return true;
}

void GirdPanel::DrawBox() {
  if (dwIds.empty()) {
    RewardHost::Alert("恭喜已领取完全部九宫格奖励!",
                      "Congratulations on receiving all the Nine Palaces rewards!");
    return;
  }
  // With a limit of 2, the first press opens a box, the second opens another and swaps the
  // buttons, and a further press would open nothing.
  ++drawCount;
  if (drawCount <= drawLimitCount) OpenOne();
  if (drawCount == drawLimitCount) {
    if (openBtn) openBtn->Owner().SetActive(true);
    if (freeBtn) freeBtn->Owner().SetActive(false);
  }
}

void GirdPanel::AdDrawBox() {
  engine::Ref<GirdPanel> self(this);
  RewardHost::Video(VideoTag, [self](bool watched) {
    if (!watched) {
      RewardHost::Alert("进行抽奖失败!", "Failed to draw lottery!");
      return;
    }
    if (self) self->OpenOne();
  });
}

void GirdPanel::OnDraw(int dwId) {
  const auto& grid = RewardCatalogue::Get().grid;
  // The stored flag is checked again here, so a box already claimed is not paid twice.
  if (dwId < 0 || dwId >= static_cast<int>(grid.size()) || Claimed(dwId)) return;
  const Prize& prize = grid[dwId];
  BrawnManager& wallet = BrawnManager::Instance();
  if (prize.kind == Prize::Kind::Coins)
    wallet.AddCoins(prize.amount);
  else
    wallet.AddBrawns(prize.amount);
  ItemRecords::SetInt(ItemRecords::Key(BoxKey, dwId), 1);
  std::erase(dwIds, dwId);
  const int type = prize.kind == Prize::Kind::Coins ? 1 : 2;
  if (auto* tip = UIManager::Instance().ShowPanel<TipsPanel>())
    tip->UpdateContext(type, prize.amount, [] { RewardHost::RefreshMain(true, true); });
}
