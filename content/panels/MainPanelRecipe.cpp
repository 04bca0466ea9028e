// The home screen: the host's picture behind everything, the coin and energy counters in pills
// at the top with the refill timer under the energy and the settings gear below them, the
// title, the level selection over the big play button with its energy cost, and the privacy
// and more-games buttons the channel may show. The entries of
// the reward and shop screens join this recipe together with their panels.
#include "content/panels/MainPanelRecipe.h"

#include "content/panels/PanelKit.h"
#include "content/panels/SaveFailureLine.h"
#include "shell/panels/MainPanel.h"

namespace panels {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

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
  panel->levelBtn = IconButton(actions, "Levels", {0, 330}, {560, 140}, SecondaryRole(),
                               Text("选择关卡", "Levels"));
  panel->settingBtn = RoundButton(&top->OwnerTransform(), "Settings", {430, -175}, 112,
                                  SecondaryRole(), Glyph::Gear);
  panel->firstSelection = panel->playOneBtn.Get();
  panel->OpenButtnAnime = true;
  panel->buttons = {&panel->playOneBtn->Owner(), &panel->levelBtn->Owner(),
                    &panel->privacyBtn->Owner(), &panel->moveBtn->Owner(),
                    &panel->settingBtn->Owner()};
  Finish(built, panel);
  return built.root;
}

}  // namespace panels
