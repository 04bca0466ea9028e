// The reward dialogs: a card with the prize's picture and amount, a green video button and a
// "no thanks" button; the sign-in card lays its seven days out as tiles with their markers.
#include "content/panels/RewardPanels.h"

#include "content/panels/PanelKit.h"
#include "content/panels/PanelSprites.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/panels/BrawnPanel.h"
#include "rewards/panels/GetCoinsPanel.h"
#include "rewards/panels/PackPanel.h"
#include "rewards/panels/SignPanel.h"

namespace panels {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

// Shared by the free-reward dialogs and the gift pack; the sign-in card passes its own larger
// size.
constexpr Vec2 CardSize{880, 980};

// A big prize picture on a glow with its amount under it.
void PrizeShow(engine::Transform* card, std::shared_ptr<const engine::UiSprite> picture,
               const std::string& amount) {
  // The glow is made before the picture and shares its centre. At 380 against 240 it leaves a rim
  // of 70 units around the prize.
  UiRect* glow = Rect(card, "Glow", {0, 170}, {380, 380});
  Image(glow, Color::Hex(0xfff4cc), engine::ImageShape::Circle)->acceptsPointer = false;
  Picture(card, "Prize", {0, 170}, 240, std::move(picture));
  engine::UiLabel* count = Label(Rect(card, "Amount", {0, -60}, {700, 100}), amount, 72, Slate);
  count->style.weight = engine::FontWeight::Bold;
}

// A free-reward dialog: the prize, the video button, the no-thanks button.
template <class Panel>
engine::GameObject* FreeReward(engine::Transform* parent, const std::string& title,
                               std::shared_ptr<const engine::UiSprite> picture, int amount) {
  // Works for any panel type that has freeBtn and noBtn. BeginDialog supplies the dialog, its
  // panel component and the transform that content goes under; the buttons are assigned before
  // Finish receives the panel.
  const auto [dialog, panel, c] = BeginDialog<Panel>(parent, CardSize, title, ConfirmRole());
  PrizeShow(c, std::move(picture), "+" + std::to_string(amount));
  panel->freeBtn = IconButton(c, "Free", {0, -220}, {600, 150}, ConfirmRole(),
                              Text("看视频免费领取", "Watch a video"), &VideoGlyph);
  panel->noBtn =
      IconButton(c, "No", {0, -390}, {420, 110}, SecondaryRole(), Text("不用了", "No thanks"));
  return Finish(dialog, panel);
}

}  // namespace

engine::GameObject* BuildGetCoinsPanel(engine::Transform* parent) {
  // The amount is turned into label text while the panel is being built, so a later change in the
  // catalogue would not alter a panel that already exists.
  return FreeReward<GetCoinsPanel>(parent, Text("免费金币", "Free coins"), CoinPrize(),
                                   RewardCatalogue::Get().coinsPanel);
}

engine::GameObject* BuildBrawnPanel(engine::Transform* parent) {
  engine::GameObject* root = FreeReward<BrawnPanel>(
      parent, Text("体力不足", "Need energy?"), EnergyPrize(), RewardCatalogue::Get().brawnPanel);
  return root;
}

engine::GameObject* BuildPackPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<PackPanel>(parent, CardSize, Text("新手礼包", "Gift pack"), MainRole());
  // The panel and the picture on the card share one sprite: PrizeShow gets a copy of the shared
  // pointer, so itemSprite stays set.
  panel->itemSprite = GiftPrize();
  PrizeShow(c, panel->itemSprite,
            Text("体力", "Energy") + " +" + std::to_string(RewardCatalogue::Get().pack));
  BodyText(c, {0, -150}, {760, 80}, Text("每位玩家仅可领取一次", "One per player"), SmallSize);
  panel->getPackBtn = IconButton(c, "Get", {0, -270}, {600, 150}, ConfirmRole(),
                                 Text("看视频领取", "Watch to claim"), &VideoGlyph);
  // Here Finish also receives closeBtn, which the free-reward dialogs do not pass.
  return Finish(dialog, panel, panel->closeBtn);
}

// Builds one tile per calendar day, each carrying all three states (make-up, today, signed) as
// overlapping children, so a state is shown by switching children on or off instead of rebuilding
// the tile.
engine::GameObject* BuildSignPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<SignPanel>(parent, {960, 1240}, Text("七日签到", "Daily sign-in"), MainRole());
  const RewardCatalogue& prizes = RewardCatalogue::Get();
  for (int day = 0; day < SignCalendar::Days; ++day) {
    // Three tiles a row; the seventh day alone in the middle of the last row.
    const bool last = day == SignCalendar::Days - 1;
    const Vec2 tileSize{270, 320};
    // Columns are 285 apart and rows 340, leaving gaps of 15 and 20 between tiles. Day index 4
    // gives column 1 and row 1, so (0, 10). The last tile's y of -330 is what row 2 would give,
    // 350 - 2 * 340; only its x is special. The fixed position suits seven days and needs rework
    // if SignCalendar::Days changes.
    const Vec2 at = last ? Vec2{0, -330} : Vec2{(day % 3 - 1) * 285.f, 350 - (day / 3) * 340.f};
    // The child numbers in the comments below follow creation order, so a child inserted between
    // them would shift the index of those after it.
    UiRect* tile = Tile(c, "Day" + std::to_string(day + 1), at, tileSize);
    engine::Transform* t = &tile->OwnerTransform();
    // Children 0..2: the day's name, its bolt and its reward.
    Label(Rect(t, "Name", {0, 125}, {250, 60}),
          Text("第", "Day ") + std::to_string(day + 1) + Text("天", ""), SmallSize, Slate);
    GlyphImage(Rect(t, "Bolt", {0, 55}, {80, 80}), Glyph::Bolt, Orange);
    // SignInReward takes the zero-based day, whereas the button handlers below pass the one-based
    // number.
    engine::UiLabel* reward =
        Label(Rect(t, "Reward", {0, -25}, {250, 60}),
              "x" + std::to_string(prizes.SignInReward(day)), BodySize, Slate);
    reward->style.weight = engine::FontWeight::Bold;
    // Child 3: neither signed nor today, with the make-up button.
    UiRect* missed = Fill(t, "MakeUp");
    const int number = day + 1;
    // The handlers hold a checked reference instead of a plain pointer, so a press after the panel
    // is gone does nothing.
    const engine::Ref<SignPanel> self(panel);
    BasePanel::OnClick(IconButton(&missed->OwnerTransform(), "MakeUpBtn", {0, -100}, {240, 80},
                                  SecondaryRole(), Text("补签", "Make up")),
                       [self, number] {
                         if (self) self->BuSign(number);
                       });
    // Child 4: today, with the sign button.
    UiRect* today = Fill(t, "Today");
    engine::UiImage* ring = Image(today, Yellow, engine::ImageShape::RoundedRectangle);
    ring->outlineWidth = 8;
    // The ring's rect covers the whole tile, so it must let presses through.
    ring->acceptsPointer = false;
    BasePanel::OnClick(IconButton(&today->OwnerTransform(), "SignBtn", {0, -100}, {240, 80},
                                  ConfirmRole(), Text("签到", "Sign in")),
                       [self, number] {
                         if (self) self->Sign(number);
                       });
    // Today and Signed start hidden while MakeUp stays active, so a new tile shows the make-up
    // state until its children are switched.
    today->Owner().SetActive(false);
    // Child 5: signed.
    UiRect* signedMark = Fill(t, "Signed");
    // A white veil at 60% that fades the tile's earlier children beneath it.
    Image(signedMark, Color(1, 1, 1, 0.6f), engine::ImageShape::RoundedRectangle)->acceptsPointer =
        false;
    GlyphDisc(&signedMark->OwnerTransform(), "Check", {0, -60}, 110, ConfirmRole().face,
              Glyph::Check, 26);
    signedMark->Owner().SetActive(false);
    // Added in day order, so the tile for day n is at index n - 1.
    panel->checkInButtons.push_back(&tile->Owner());
  }
  return Finish(dialog, panel, panel->closeBtn);
}

}  // namespace panels
