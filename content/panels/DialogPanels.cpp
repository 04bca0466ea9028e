// The confirmation and message dialogs: a white card with a ribbon title, a body text and two
// or one pill buttons; the prize tip shows its prize picture and amount.
#include "content/panels/DialogPanels.h"

#include "content/panels/PanelKit.h"
#include "content/panels/PanelSprites.h"
#include "shell/dialogs/ExitPanel.h"
#include "shell/dialogs/LogoutPanel.h"
#include "shell/dialogs/MsgPanel.h"
#include "shell/dialogs/SidebarPanel.h"
#include "shell/dialogs/TipsPanel.h"
#include "shell/panels/SettingPanel.h"

namespace panels {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr Vec2 DialogSize{880, 700};
constexpr Vec2 HalfButton{340, 140};

// A yes/no dialog: body text, "no" on the left in blue, "yes" on the right in red.
template <class Panel>
engine::GameObject* YesNo(engine::Transform* parent, const std::string& title,
                          const std::string& body, const std::string& no, const std::string& yes) {
  const DialogRoot dialog = BeginDialog(parent, Panel::PanelName, DialogSize, title, DangerRole());
  auto* panel = dialog.built.root->AddComponent<Panel>();
  engine::Transform* c = dialog.card;
  BodyText(c, {0, 60}, {760, 260}, body);
  panel->noBtn = IconButton(c, "No", {-190, -200}, HalfButton, SecondaryRole(), no);
  panel->yesBtn = IconButton(c, "Yes", {190, -200}, HalfButton, DangerRole(), yes);
  Finish(dialog.built, panel);
  return dialog.built.root;
}

}  // namespace

engine::GameObject* BuildExitPanel(engine::Transform* parent) {
  return YesNo<ExitPanel>(parent, Text("退出游戏", "Quit"),
                          Text("确定要退出游戏吗？", "Do you want to quit the game?"),
                          Text("取消", "Cancel"), Text("退出", "Quit"));
}

engine::GameObject* BuildLogoutPanel(engine::Transform* parent) {
  return YesNo<LogoutPanel>(parent, Text("注销账号", "Log out"),
                            Text("注销后将退出当前账号。确定要注销吗？",
                                 "This signs you out of your account. Log out now?"),
                            Text("取消", "Cancel"), Text("注销", "Log out"));
}

engine::GameObject* BuildSidebarPanel(engine::Transform* parent) {
  const DialogRoot dialog = BeginDialog(parent, SidebarPanel::PanelName, DialogSize,
                                        Text("侧边栏", "Side bar"), SecondaryRole());
  engine::Transform* c = dialog.card;
  auto* panel = dialog.built.root->AddComponent<SidebarPanel>();
  BodyText(c, {0, 60}, {760, 260},
           Text("从侧边栏进入游戏，更快回到赛场！",
                "Open the game from the side bar to jump back in faster!"));
  panel->okBtm =
      IconButton(c, "Ok", {0, -200}, {520, 140}, ConfirmRole(), Text("去看看", "Take a look"));
  panel->closeBtn = MakeCloseButton(c, {DialogSize.x / 2 - 40, DialogSize.y / 2 - 40});
  Finish(dialog.built, panel);
  return dialog.built.root;
}

engine::GameObject* BuildMsgPanel(engine::Transform* parent) {
  const DialogRoot dialog =
      BeginDialog(parent, MsgPanel::PanelName, DialogSize, Text("提示", "Notice"), SecondaryRole());
  engine::Transform* c = dialog.card;
  auto* panel = dialog.built.root->AddComponent<MsgPanel>();
  panel->message = BodyText(c, {0, 60}, {760, 260}, "");
  panel->okBtm = IconButton(c, "Ok", {0, -200}, {440, 140}, ConfirmRole(), Text("确定", "OK"));
  Finish(dialog.built, panel);
  return dialog.built.root;
}

engine::GameObject* BuildTipsPanel(engine::Transform* parent) {
  const DialogRoot dialog = BeginDialog(parent, TipsPanel::PanelName, {820, 760},
                                        Text("恭喜获得", "You got"), ConfirmRole());
  engine::Transform* c = dialog.card;
  auto* panel = dialog.built.root->AddComponent<TipsPanel>();
  UiRect* glow = Rect(c, "Glow", {0, 110}, {300, 300});
  Image(glow, Color::Hex(0xfff4cc), engine::ImageShape::Circle)->acceptsPointer = false;
  UiRect* prize = Rect(c, "Prize", {0, 110}, {160, 160});
  panel->image = Image(prize, Color(1, 1, 1, 1));
  panel->image->acceptsPointer = false;
  panel->image->preserveAspect = true;
  engine::UiLabel* count = Label(Rect(c, "Count", {0, -100}, {600, 90}), "0", 64, Slate);
  count->style.weight = engine::FontWeight::Bold;
  panel->countText = count;
  panel->getBtn =
      IconButton(c, "Get", {0, -250}, {480, 140}, ConfirmRole(), Text("领取", "Collect"));
  panel->sprites[0] = CoinPrize();
  panel->sprites[1] = EnergyPrize();
  Finish(dialog.built, panel);
  return dialog.built.root;
}

engine::GameObject* BuildSettingPanel(engine::Transform* parent) {
  constexpr Vec2 size{880, 900};
  const DialogRoot dialog =
      BeginDialog(parent, SettingPanel::PanelName, size, Text("设置", "Settings"), SecondaryRole());
  engine::Transform* c = dialog.card;
  auto* panel = dialog.built.root->AddComponent<SettingPanel>();
  // A switch row: its caption, and the on and off buttons in one place at its right end.
  auto switchRow = [c](float y, const std::string& caption, const char* name,
                       engine::Ref<engine::UiButton>& on, engine::Ref<engine::UiButton>& off) {
    engine::Transform* row = CheckRow(c, y, 760, caption)->OwnerTransform().Parent();
    on = IconButton(row, std::string(name) + "On", {250, 0}, {200, 84}, ConfirmRole(),
                    Text("开", "On"));
    off = IconButton(row, std::string(name) + "Off", {250, 0}, {200, 84}, DisabledRole(),
                     Text("关", "Off"));
  };
  switchRow(200, Text("音乐和音效", "Music and sound"), "Music", panel->musicCloseBtn,
            panel->musicOpenBtn);
  switchRow(90, Text("最佳成绩的影子", "Best-run ghost"), "Ghost", panel->ghostOnBtn,
            panel->ghostOffBtn);
  panel->email = BoldLine(c, -20, 760, SmallSize);
  panel->exitBtn =
      IconButton(c, "Exit", {0, -150}, {560, 130}, DangerRole(), Text("退出游戏", "Quit game"));
  panel->logoutBtn =
      IconButton(c, "Logout", {0, -310}, {560, 130}, SecondaryRole(), Text("注销账号", "Log out"));
  panel->closeBtn = MakeCloseButton(c, {size.x / 2 - 40, size.y / 2 - 40});
  Finish(dialog.built, panel);
  return dialog.built.root;
}

}  // namespace panels
