// The template home in the game's look: the title over the day sky and a column of pill
// buttons; the settings screen as a white card of rows (title on the left, then previous,
// the value on the centre button, next), the red delete entry and the yellow close button.
#include "content/ingame/HomeScreens.h"

#include "content/ingame/TemplatePanels.h"
#include "content/panels/PanelKit.h"
#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "foundation/ButtonOn.h"
#include "foundation/FocusRequired.h"
#include "ingame/DeletePanel.h"
#include "ingame/HomeSceneVM.h"
#include "ingame/SettingsPanel.h"

namespace ingame_content {

using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

// Carries one row's controls from MakeStepRow to the panel fields; it only points at them, the
// scene objects hold them.
struct StepRow {
  engine::UiLabel* title;
  engine::UiButton *prev, *next, *centre;
  engine::UiLabel* value;
};

// Lays the row out around its centre: the title spans x -425 to -45, the previous button 0 to 100,
// the value button 115 to 335 and the next button 350 to 450. The texts start empty; the title and
// value labels are returned so that the panel can fill them.
StepRow MakeStepRow(engine::Transform* card, const char* name, float y) {
  UiRect* row = Rect(card, name, {0, y}, {860, 130});
  engine::Transform* r = &row->OwnerTransform();
  StepRow out{};
  out.title =
      Label(Rect(r, "Title", {-235, 0}, {380, 110}), "", BodySize, Slate, engine::TextAlign::Left);
  out.prev = panels::RoundButton(r, "Prev", {50, 0}, 100, SecondaryRole(), Glyph::Next);
  // Both step buttons use the Next glyph; a negative x scale on the icon alone mirrors it to point
  // left and leaves the button itself unflipped.
  out.prev->OwnerTransform().FindChild("Icon")->SetLocalScale({-1, 1, 1});
  PillButton centre = MakePillButton(r, "Center", {225, 0}, {220, 100}, MainRole(), "");
  out.centre = centre.button;
  out.value = centre.caption;
  out.next = panels::RoundButton(r, "Next", {400, 0}, 100, SecondaryRole(), Glyph::Next);
  // A click keeps the keyboard and game-pad selection on the step control clicked.
  for (engine::UiButton* button : {out.prev, out.centre, out.next}) {
    // The listener holds a Ref and tests it on each click, so a click does nothing once the
    // ButtonOn is gone.
    engine::Ref<ButtonOn> on(button->Owner().AddComponent<ButtonOn>());
    button->AddClickListener([on] {
      if (on) on->OnClick();
    });
  }
  return out;
}

// Puts a FocusRequired on the screen, with the other screens listed as not selectable and
// `initial` as the control selected first.
FocusRequired* Focus(engine::GameObject& screen, std::vector<engine::GameObject*> others,
                     engine::GameObject* initial) {
  auto* focus = screen.AddComponent<FocusRequired>();
  for (engine::GameObject* other : others) focus->NotSelectables.emplace_back(other);
  focus->InitialSelection = initial;
  return focus;
}

// Fills the panel's fields and one field of the home view-model, the close button. The panel's
// link to the delete dialog stays unset here, because BuildHomeScreens makes that dialog
// afterwards.
SettingsPanel* BuildSettingsScreen(engine::Transform* safeArea, HomeSceneVM& home) {
  UiRect* screen = Fill(safeArea, "Settings");
  // Hidden before the SettingsPanel is added below, so the panel does not wake while its fields
  // are still empty.
  screen->Owner().SetActive(false);
  // Raised and a little shorter than the screen's middle would give: the native ad card the
  // settings screen asks for covers the bottom 20 % of the screen, and the close button must
  // stay clear of it.
  UiRect* card = Card(&screen->OwnerTransform(), {0, 110}, {960, 1400});
  UiRect* ribbon = Ribbon(card, "", 640);
  engine::Transform* c = &card->OwnerTransform();
  auto* panel = screen->Owner().AddComponent<SettingsPanel>();
  // The ribbon is made with an empty text, and its label is reached through the child named
  // "Title"; the lookup is not checked, so that name must stay in step with Ribbon.
  panel->_titleText =
      ribbon->OwnerTransform().FindChild("Title")->Owner().GetComponent<engine::UiLabel>();
  // Rows are 180 apart and 130 high, which leaves gaps of 50. The array order is what the rows[0]
  // to rows[4] calls below rely on, so a row inserted here shifts every index after it.
  const StepRow rows[] = {MakeStepRow(c, "Fullscreen", 520), MakeStepRow(c, "Language", 340),
                          MakeStepRow(c, "Volume", 160), MakeStepRow(c, "FrameRate", -20),
                          MakeStepRow(c, "VSync", -200)};
  // The targets are generic references, so the lambda writes straight into the panel's fields
  // whatever pointer type each is declared with.
  auto assign = [](const StepRow& row, auto& title, auto& prev, auto& next, auto& centre,
                   auto& value) {
    title = row.title;
    prev = row.prev;
    next = row.next;
    centre = row.centre;
    value = row.value;
  };
  assign(rows[0], panel->_fullscreenTitleText, panel->_fullscreenPrevBtn, panel->_fullscreenNextBtn,
         panel->_fullscreenCenterBtn, panel->_fullscreenText);
  assign(rows[1], panel->_languageTitleText, panel->_languagePrevBtn, panel->_languageNextBtn,
         panel->_languageCenterBtn, panel->_languageText);
  assign(rows[2], panel->_volumeTitleText, panel->_volumePrevBtn, panel->_volumeNextBtn,
         panel->_volumeCenterBtn, panel->_volumeText);
  assign(rows[3], panel->_frameRateTitleText, panel->_frameRatePrevBtn, panel->_frameRateNextBtn,
         panel->_frameRateCenterBtn, panel->_frameRateText);
  assign(rows[4], panel->_vsyncTitleText, panel->_vsyncPrevBtn, panel->_vsyncNextBtn,
         panel->_vsyncCenterBtn, panel->_vsyncText);
  // Delete covers y -465 to -335 and Close -650 to -510, which keeps Close 50 above the card's
  // lower edge at -700.
  PillButton remove = MakePillButton(c, "Delete", {0, -400}, {560, 130}, DangerRole(), "");
  panel->_deleteDataButton = remove.button;
  panel->_deleteDataText = remove.caption;
  PillButton close = MakePillButton(c, "Close", {0, -580}, {560, 140}, MainRole(), "");
  // The button goes to the home view-model while its caption goes to the panel with the other
  // texts.
  home._settingCloseBtn = close.button;
  panel->_closeText = close.caption;
  return panel;
}

}  // namespace

// Works in a fixed order: the menu, the settings screen, the delete dialog, the links between
// them, and last the waking of the view-model, which needs all of those references.
HomeSceneVM* BuildHomeScreens(engine::Transform* canvas, engine::Transform* safeArea) {
  engine::GameObject* scripts = engine::GameObject::Create("HomeScene");
  scripts->SetActive(false);  // wakes once every reference is set, as a loaded scene would
  auto* home = scripts->AddComponent<HomeSceneVM>();

  UiRect* menu = Fill(safeArea, "HomeMenu");
  engine::Transform* m = &menu->OwnerTransform();
  UiRect* title = Rect(m, "Title", {0, 420}, {960, 200});
  CaptionOnColour(title, "Quorbelin", 120);
  // IconButton takes the glyph by pointer, so it needs a named variable to point at.
  const Glyph play = Glyph::Play;
  home->_playBtn = panels::IconButton(m, "Play", {0, 80}, {640, 170}, MainRole(), "", &play);
  // Unlike MakePillButton, IconButton returns just the button, so its caption is looked up among
  // the children.
  home->_playText = home->_playBtn->Owner().GetComponentInChildren<engine::UiLabel>(true);
  PillButton setting = MakePillButton(m, "Setting", {0, -120}, {640, 140}, SecondaryRole(), "");
  home->_settingBtn = setting.button;
  home->_settingText = setting.caption;
  PillButton mainMenu = MakePillButton(m, "MainMenu", {0, -300}, {640, 140}, SecondaryRole(), "");
  home->_mainMenuBtn = mainMenu.button;
  home->_mainMenuText = mainMenu.caption;
  PillButton quit = MakePillButton(m, "Quit", {0, -480}, {640, 140}, DangerRole(), "");
  home->_quitBtn = quit.button;
  home->_quitText = quit.caption;
  home->_homePanel = &menu->Owner();

  SettingsPanel* settings = BuildSettingsScreen(safeArea, *home);
  home->_settingsPanel = settings;
  DeletePanel* remove = BuildDeletePanel(canvas);
  // Set here because the dialog exists only now; the settings panel was built before it.
  settings->_deletePanel = remove;

  // Each of the three screens bars the other two, so this has to wait until all three exist. The
  // first selections are Play, the centre button of the fullscreen row, and No in the delete
  // dialog, so that confirming at once does not pick deletion.
  Focus(menu->Owner(), {&settings->Owner(), &remove->Owner()}, &home->_playBtn->Owner());
  Focus(settings->Owner(), {&menu->Owner(), &remove->Owner()},
        &settings->_fullscreenCenterBtn->Owner());
  Focus(remove->Owner(), {&menu->Owner(), &settings->Owner()}, &remove->_noButton->Owner());
  // Must stay after the last assignment: a field set later would still be empty when the
  // view-model wakes.
  scripts->SetActive(true);
  return home;
}

}  // namespace ingame_content
