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
  // Panel has to offer the fields noBtn and yesBtn; title, body and captions come in already
  // translated.
  const auto [dialog, panel, c] = BeginDialog<Panel>(parent, DialogSize, title, DangerRole());
  BodyText(c, {0, 60}, {760, 260}, body);
  // At 340 wide and 190 off centre the buttons span -360 to -20 and 20 to 360: a gap of 40, and 80
  // units to the card's edges at 440.
  panel->noBtn = IconButton(c, "No", {-190, -200}, HalfButton, SecondaryRole(), no);
  panel->yesBtn = IconButton(c, "Yes", {190, -200}, HalfButton, DangerRole(), yes);
  return Finish(dialog, panel);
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
  const auto [dialog, panel, c] =
      BeginDialog<SidebarPanel>(parent, DialogSize, Text("侧边栏", "Side bar"), SecondaryRole());
  BodyText(c, {0, 60}, {760, 260},
           Text("从侧边栏进入游戏，更快回到赛场！",
                "Open the game from the side bar to jump back in faster!"));
  panel->okBtm =
      IconButton(c, "Ok", {0, -200}, {520, 140}, ConfirmRole(), Text("去看看", "Take a look"));
  // This dialog hands its closeBtn field to Finish; the yes/no, message and prize dialogs pass
  // none.
  return Finish(dialog, panel, panel->closeBtn);
}

engine::GameObject* BuildMsgPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<MsgPanel>(parent, DialogSize, Text("提示", "Notice"), SecondaryRole());
  // Starts empty and is kept in the panel, since the text differs from one message to the next.
  panel->message = BodyText(c, {0, 60}, {760, 260}, "");
  panel->okBtm = IconButton(c, "Ok", {0, -200}, {440, 140}, ConfirmRole(), Text("确定", "OK"));
  return Finish(dialog, panel);
}

engine::GameObject* BuildTipsPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<TipsPanel>(parent, {820, 760}, Text("恭喜获得", "You got"), ConfirmRole());
  // Built before the prize so that it lies behind it: the 300 disc shows 70 units around the 160
  // picture.
  UiRect* glow = Rect(c, "Glow", {0, 110}, {300, 300});
  Image(glow, Color::Hex(0xfff4cc), engine::ImageShape::Circle)->acceptsPointer = false;
  // No picture yet: the script gets the place here and the pictures to choose from in `sprites`
  // below.
  panel->image = Picture(c, "Prize", {0, 110}, 160, nullptr);
  engine::UiLabel* count = Label(Rect(c, "Count", {0, -100}, {600, 90}), "0", 64, Slate);
  count->style.weight = engine::FontWeight::Bold;
  panel->countText = count;
  panel->getBtn =
      IconButton(c, "Get", {0, -250}, {480, 140}, ConfirmRole(), Text("领取", "Collect"));
  // The index is the contract with the script: 0 for coins, 1 for energy, the same order as the
  // grid panel's `sprites`.
  panel->sprites[0] = CoinPrize();
  panel->sprites[1] = EnergyPrize();
  return Finish(dialog, panel);
}

engine::GameObject* BuildSettingPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<SettingPanel>(parent, {880, 900}, Text("设置", "Settings"), SecondaryRole());
  // A switch row: its caption, and the on and off buttons in one place at its right end.
  auto switchRow = [c](float y, const std::string& caption, const char* name,
                       engine::Ref<engine::UiButton>& on, engine::Ref<engine::UiButton>& off) {
    // CheckRow hands back a part of the row, so its parent is taken as the row to hang the buttons
    // on. Their offset of 250 is then measured from the row's centre, and a 200 wide button spans
    // 150 to 350 of a row ending at 380.
    engine::Transform* row = CheckRow(c, y, 760, caption)->OwnerTransform().Parent();
    // Both buttons are written straight into the panel's fields through the references. They cover
    // the same place, so just one of the two is to be active at a time.
    on = IconButton(row, std::string(name) + "On", {250, 0}, {200, 84}, ConfirmRole(),
                    Text("开", "On"));
    off = IconButton(row, std::string(name) + "Off", {250, 0}, {200, 84}, DisabledRole(),
                     Text("关", "Off"));
  };
  // The music fields run crosswise to the captions: the button reading On is musicCloseBtn and the
  // one reading Off is musicOpenBtn. The ghost fields below match their captions.
  switchRow(200, Text("音乐和音效", "Music and sound"), "Music", panel->musicCloseBtn,
            panel->musicOpenBtn);
  switchRow(90, Text("最佳成绩的影子", "Best-run ghost"), "Ghost", panel->ghostOnBtn,
            panel->ghostOffBtn);
  panel->email = BoldLine(c, -20, 760, SmallSize);
  panel->exitBtn =
      IconButton(c, "Exit", {0, -150}, {560, 130}, DangerRole(), Text("退出游戏", "Quit game"));
  panel->logoutBtn =
      IconButton(c, "Logout", {0, -310}, {560, 130}, SecondaryRole(), Text("注销账号", "Log out"));
  return Finish(dialog, panel, panel->closeBtn);
}

}  // namespace panels
