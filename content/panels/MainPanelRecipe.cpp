// The home screen: the host's picture behind everything, the coin and energy counters in pills
// at the top with the refill timer under the energy and the settings gear below them, the
// title, the level selection over the big play button with its energy cost, the privacy and
// more-games buttons the channel may show, and the entries of the reward and shop screens in
// two columns between them.
#include "content/panels/MainPanelRecipe.h"

#include "content/panels/HomeFigure.h"
#include "content/panels/PanelKit.h"
#include "content/panels/SaveFailureLine.h"
#include "shell/panels/MainPanel.h"

namespace panels {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

// The "+" on the coin and energy counters and the columns of reward and shop entries at the
// sides; each entry shows only while its panel is part of the game (MainPanel::Init).
void RewardEntries(MainPanel* panel, engine::Transform* content, UiRect* coins, UiRect* energy) {
  panel->coinsBtn = PlusButton(&coins->OwnerTransform(), "GetCoins", {190, 0}, 80);
  panel->brawnBtn = PlusButton(&energy->OwnerTransform(), "GetBrawns", {190, 0}, 80);
  UiRect* entries = Rect(content, "Entries", {0, -880}, {984, 420});
  entries->anchorMin = entries->anchorMax = {0.5f, 1};
  engine::Transform* e = &entries->OwnerTransform();
  const Vec2 size{300, 110};
  panel->signBtn = IconButton(e, "Sign", {-340, 140}, size, ConfirmRole(), Text("签到", "Sign in"));
  panel->packBtn = IconButton(e, "Pack", {-340, 0}, size, DangerRole(), Text("礼包", "Gift"));
  panel->shopBtn = IconButton(e, "Shop", {-340, -140}, size, MainRole(), Text("商店", "Shop"));
  panel->turnBtn = IconButton(e, "Turn", {340, 140}, size, SecondaryRole(), Text("转盘", "Wheel"));
  panel->girdBtn = IconButton(e, "Gird", {340, 0}, size, SecondaryRole(), Text("九宫格", "Grid"));
}

}  // namespace

engine::GameObject* BuildMainPanel(engine::Transform* parent) {
  PanelRoot built = BeginPanel(parent, MainPanel::PanelName, false);
  engine::UiImage* background = Image(built.root->GetComponent<UiRect>(), Color(0, 0, 0, 0));
  engine::Transform* content = &built.content->OwnerTransform();
  auto* panel = built.root->AddComponent<MainPanel>();
  panel->bgImg = background;

  UiRect* top = Rect(content, "TopBar", {0, -100}, {984, 120});
  top->anchorMin = top->anchorMax = {0.5f, 1};
  CounterPill coins = MakeCounterPill(&top->OwnerTransform(), "Coins", {-250, 0}, 400);
  CoinIcon(coins.icon);
  CounterPill energy = MakeCounterPill(&top->OwnerTransform(), "Brawns", {250, 0}, 400);
  EnergyIcon(energy.icon);
  UiRect* timer = Rect(&energy.root->OwnerTransform(), "Timer", {0, -76}, {300, 56});
  engine::UiLabel* timerLabel = CaptionOnColour(timer, "0:0", SmallSize);
  panel->coins = coins.value;
  panel->brawns = energy.value;
  panel->brawnsTime = timerLabel;

  UiRect* title = Rect(content, "Title", {0, -470}, {960, 200});
  title->anchorMin = title->anchorMax = {0.5f, 1};
  GameTitle(title);
  UiRect* tag = Rect(content, "Tagline", {0, -600}, {960, 80});
  tag->anchorMin = tag->anchorMax = {0.5f, 1};
  CaptionOnColour(tag, Text("一个翻转，稳稳落地", "One flip. Stick the landing."), BodySize);
  SaveFailureLine(&tag->OwnerTransform(), {0, -80}, 900);

  UiRect* bottom = Rect(content, "Actions", {0, 420}, {984, 560});
  bottom->anchorMin = bottom->anchorMax = {0.5f, 0};
  engine::Transform* actions = &bottom->OwnerTransform();
  const Glyph play = Glyph::Play;
  panel->playOneBtn = IconButton(actions, "Play", {0, 120}, {660, 200}, MainRole(),
                                 Text("开始游戏", "Play"), &play);
  panel->playOneBtn->Owner().GetComponentInChildren<engine::UiLabel>(true)->style.fontSize =
      TitleSize;
  EnergyCostBadge(panel->playOneBtn.Get());
  panel->privacyBtn = IconButton(actions, "Privacy", {-230, -140}, {420, 120}, SecondaryRole(),
                                 Text("隐私政策", "Privacy"));
  panel->moveBtn = IconButton(actions, "MoreGames", {230, -140}, {420, 120}, SecondaryRole(),
                              Text("更多游戏", "More games"));
  RewardEntries(panel, content, coins.root, energy.root);
  // The character between the entry columns, clear of every button, its soles on the home
  // picture's station roof on a 9:16 screen.
  UiRect* stand = Rect(content, "Stand", {0, 870}, {0, 0});
  stand->anchorMin = stand->anchorMax = {0.5f, 0};
  HomeFigure::Build(&stand->OwnerTransform(), {0, 0}, 1.1f);
  panel->levelBtn = IconButton(actions, "Levels", {0, 330}, {560, 140}, SecondaryRole(),
                               Text("选择关卡", "Levels"));
  panel->settingBtn = RoundButton(&top->OwnerTransform(), "Settings", {430, -175}, 112,
                                  SecondaryRole(), Glyph::Gear);
  panel->firstSelection = panel->playOneBtn.Get();
  panel->OpenButtnAnime = true;
  panel->buttons = {&panel->playOneBtn->Owner(), &panel->levelBtn->Owner(),
                    &panel->privacyBtn->Owner(), &panel->moveBtn->Owner(),
                    &panel->settingBtn->Owner()};
  return Finish(built, panel);
}

}  // namespace panels
