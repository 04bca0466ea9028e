// The chance games on white cards: the wheel of eight coloured wedges under a red pointer with
// its two spin buttons; the grid of nine covered boxes with the free and video buttons; the
// ring of eight lottery boxes around the draw button with the highlight that walks them.
#include "content/panels/LotteryPanels.h"

#include <cmath>

#include "content/panels/PanelKit.h"
#include "content/panels/PanelSprites.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/lottery/DrawPanel.h"
#include "rewards/lottery/GirdPanel.h"
#include "rewards/lottery/TurnPanel.h"

namespace panels {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

// The picture of a prize: coins, brawns or (items) the gift.
std::shared_ptr<const engine::UiSprite> PrizePicture(const Prize& prize) {
  // Kinds other than coins and brawns, items among them, share the gift picture.
  switch (prize.kind) {
    case Prize::Kind::Coins:
      return CoinPrize();
    case Prize::Kind::Brawns:
      return EnergyPrize();
    default:
      return GiftPrize();
  }
}

engine::UiLabel* Amount(engine::Transform* parent, Vec2 at, const std::string& text) {
  engine::UiLabel* label = Label(Rect(parent, "Amount", at, {200, 60}), text, BodySize, Slate);
  label->style.weight = engine::FontWeight::Bold;
  return label;
}

}  // namespace

engine::GameObject* BuildTurnPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<TurnPanel>(parent, {960, 1400}, Text("幸运转盘", "Lucky wheel"), MainRole());
  const float radius = 380;
  UiRect* rim = Rect(c, "Rim", {0, 150}, {2 * radius + 40, 2 * radius + 40});
  Image(rim, Slate, engine::ImageShape::Circle)->shadowSoftness = 20;
  UiRect* wheel = Rect(c, "Wheel", {0, 150}, {2 * radius, 2 * radius});
  engine::Transform* w = &wheel->OwnerTransform();
  const Color wedges[2] = {Yellow, Orange};
  const auto& segments = RewardCatalogue::Get().wheel;
  for (size_t k = 0; k < 8; ++k) {
    // Segment k rests under the pointer (at the top) when the wheel stands at k × 45°: its
    // centre lies k × 45° clockwise from the top in the wheel's own frame.
    const float centre = 90.f - static_cast<float>(k) * 45.f;
    UiRect* wedge = Fill(w, "Wedge" + std::to_string(k));
    engine::UiImage* image = Image(wedge, wedges[k % 2], engine::ImageShape::Circle);
    image->fillMethod = engine::FillMethod::Radial;
    image->fillAmount = 1.f / 8;
    image->acceptsPointer = false;
    // A wedge is an eighth of a disc that starts at the top and runs clockwise; the extra 22.5
    // turns it back by half its width so that its middle lies on `centre`. Segment 0 is turned by
    // 22.5 and segment 2 by -67.5.
    wedge->OwnerTransform().SetLocalEulerAngles({0, 0, centre - 90 + 22.5f});
    const float a = centre * engine::Pi / 180;
    // The prize sits at 62 % of the radius with its top pointing outwards: segment 2 has its
    // centre at 0 degrees, so it lands at (235.6, 0) and is turned by -90.
    const Vec2 at{std::cos(a) * radius * 0.62f, std::sin(a) * radius * 0.62f};
    UiRect* slot = Rect(w, "Prize" + std::to_string(k), at, {160, 200});
    slot->OwnerTransform().SetLocalEulerAngles({0, 0, centre - 90});
    // A catalogue with fewer than eight segments still gives a full wheel, the rest reading x0.
    const int brawns = k < segments.size() ? segments[k].prize.amount : 0;
    Picture(&slot->OwnerTransform(), "Bolt", {0, 30}, 100, EnergyPrize());
    Amount(&slot->OwnerTransform(), {0, -55}, "x" + std::to_string(brawns));
  }
  GlyphDisc(c, "Hub", {0, 150}, 150, DangerRole().face, Glyph::Bolt, 30);
  // The pointer covers 485 to 595 while the wheel ends at 530, so its tip reaches 45 units over
  // the wedges.
  UiRect* pointer = Rect(c, "Pointer", {0, 150 + radius + 10}, {60, 110});
  Image(pointer, DangerRole().face, engine::ImageShape::RoundedRectangle)->cornerRadius = 30;
  // Just the wheel is given to turn: wedges and prizes are its children, while rim, hub and
  // pointer belong to the card and stay still.
  panel->turnTable = w;
  panel->coinDrawBtn =
      IconButton(c, "CoinDraw", {-220, -440}, {400, 140}, MainRole(), Text("抽一次", "Spin"));
  UiRect* cost = Rect(c, "Cost", {-220, -540}, {300, 60});
  GlyphImage(Rect(&cost->OwnerTransform(), "Bolt", {-60, 0}, {50, 50}), Glyph::Bolt, Orange);
  panel->price =
      Label(Rect(&cost->OwnerTransform(), "Price", {30, 0}, {160, 60}), "X2", BodySize, Slate);
  panel->adDrawBtn = IconButton(c, "AdDraw", {220, -440}, {400, 140}, ConfirmRole(),
                                Text("免费5次", "5 spins"), &VideoGlyph);
  return Finish(dialog, panel, panel->closeBtn);
}

engine::GameObject* BuildGirdPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<GirdPanel>(parent, {960, 1400}, Text("九宫格", "Lucky grid"), MainRole());
  panel->sprites[0] = CoinPrize();
  panel->sprites[1] = EnergyPrize();
  const auto& grid = RewardCatalogue::Get().grid;
  for (int id = 0; id < GirdPanel::Boxes; ++id) {
    // Ids run row by row from the top left: id 0 is at (-280, 330), id 5 at (280, 50). Tiles of
    // 250 on a pitch of 280 leave gaps of 30.
    const Vec2 at{(id % 3 - 1) * 280.f, 330 - (id / 3) * 280.f};
    UiRect* tile = Rect(c, "Box" + std::to_string(id), at, {250, 250});
    Image(tile, Color::Hex(0xfff4cc), engine::ImageShape::RoundedRectangle)->acceptsPointer = false;
    engine::Transform* t = &tile->OwnerTransform();
    auto* img = tile->Owner().AddComponent<GirdImg>();
    img->id = id;
    // The picture is left open for now. The amount hangs on it as a child, and so moves and hides
    // with it; ids past the catalogue's end get no amount.
    img->reward = Picture(t, "Reward", {0, 20}, 150, nullptr);
    if (id < static_cast<int>(grid.size()))
      Amount(&img->reward->OwnerTransform(), {0, -100}, "x" + std::to_string(grid[id].amount));
    // The lid comes after the reward so that it hides it. GirdItem gets the lid alone as `box`,
    // apart from the tile and the reward under it.
    UiRect* cover = Fill(t, "Cover");
    engine::UiImage* lid = Image(cover, SecondaryRole().face, engine::ImageShape::RoundedRectangle);
    lid->gradient = engine::GradientDirection::Vertical;
    lid->gradientColor = SecondaryRole().edge;
    lid->acceptsPointer = false;
    CaptionOnColour(Fill(&cover->OwnerTransform(), "Mark"), "?", 120);
    auto* item = tile->Owner().AddComponent<GirdItem>();
    item->id = id;
    item->box = &cover->Owner();
    // Both lists are filled in id order, so entry i of either belongs to box i.
    panel->Items.push_back(item);
    panel->imgs.push_back(img);
  }
  // The free and the video button share one place, so one at a time is to be shown.
  panel->freeBtn = IconButton(c, "Free", {0, -500}, {560, 150}, ConfirmRole(),
                              Text("免费翻开", "Open for free"));
  panel->openBtn = IconButton(c, "Open", {0, -500}, {560, 150}, MainRole(),
                              Text("看视频翻开", "Watch to open"), &VideoGlyph);
  return Finish(dialog, panel, panel->closeBtn);
}

engine::GameObject* BuildDrawPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<DrawPanel>(parent, {960, 1300}, Text("幸运抽奖", "Lucky draw"), MainRole());
  UiRect* ring = Rect(c, "Ring", {0, 120}, {900, 900});
  auto* lucky = ring->Owner().AddComponent<goLuckyDraw>();
  engine::Transform* r = &ring->OwnerTransform();
  // Clockwise from the top left around the middle.
  const Vec2 cells[8] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
  const auto& boxes = RewardCatalogue::Get().lottery;
  for (int i = 0; i < 8; ++i) {
    UiRect* box = Tile(r, "Box" + std::to_string(i), {0, 0}, {260, 260});
    // A pitch of 290 leaves 30 between the 260 tiles; box 3 lands at (290, 0). The middle cell
    // stays free for the draw button.
    box->OwnerTransform().SetLocalPosition({cells[i].x * 290, cells[i].y * 290, 0});
    if (i < static_cast<int>(boxes.size())) {
      const Prize& prize = boxes[i];
      Picture(&box->OwnerTransform(), "Prize", {0, 25}, 140, PrizePicture(prize));
      const std::string caption = prize.kind == Prize::Kind::Item
                                      ? Text(prize.nameCh.c_str(), prize.name.c_str())
                                      : "x" + std::to_string(prize.amount);
      engine::UiLabel* label = Amount(&box->OwnerTransform(), {0, -85}, caption);
      label->style.fontSize = SmallSize;
      // Holds one entry per item prize, not per box, so its index counts the items in box order.
      if (prize.kind == Prize::Kind::Item) panel->itemSprite.push_back(GiftPrize());
    }
    // All eight boxes join the list even if the catalogue is shorter, and their clockwise order is
    // the order for the highlight to walk.
    lucky->boxList.push_back(&box->OwnerTransform());
  }
  // Ten units wider than a tile on each side, and built after the boxes so that it lies over them.
  // At 290 off centre its inner edge is at 150, clear of the draw button's at 120.
  UiRect* highlight = Rect(r, "Highlight", {0, 0}, {280, 280});
  engine::UiImage* frame = Image(highlight, Yellow, engine::ImageShape::RoundedRectangle);
  frame->outlineWidth = 12;
  frame->acceptsPointer = false;
  lucky->transparentBox = &highlight->OwnerTransform();
  panel->lucky = lucky;
  panel->drawBtn = IconButton(r, "Draw", {0, 0}, {240, 200}, MainRole(), Text("抽奖", "Draw"));
  panel->numTxt = Label(Rect(c, "Chances", {0, -420}, {400, 70}), "X0", BodySize, Slate);
  panel->getCountBtn = IconButton(c, "GetCount", {0, -530}, {560, 140}, ConfirmRole(),
                                  Text("看视频得5次", "Get 5 draws"), &VideoGlyph);
  return Finish(dialog, panel, panel->closeBtn);
}

}  // namespace panels
