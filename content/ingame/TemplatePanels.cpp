/*
 * Builds the template screens as object trees and wires them to their scripts. A builder opens the
 * screen with its card, adds the script to the screen's root, lays out labels, buttons and prompt
 * pictures by offsets from the card's centre and stores pointers to them in the script's fields.
 * Captions fetched by key are read while building, so the template texts have to be loaded first.
 * Labels given an empty string are left for the script to fill.
 */
#include "content/ingame/TemplatePanels.h"

#include <string>
#include <utility>

#include "content/ingame/PromptSprites.h"
#include "content/ingame/TutorialFilm.h"
#include "content/panels/PanelKit.h"
#include "content/widgets/Icons.h"
#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "ingame/ClearPanel.h"
#include "ingame/DeletePanel.h"
#include "ingame/PopupManager.h"
#include "ingame/ResultPanel.h"
#include "ingame/TemplateText.h"
#include "ingame/TutorialPanel.h"

namespace ingame_content {

using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr Vec2 WideButton{640, 150};

constexpr float LineWidth = 780;

// A key prompt picture filling `rect`.
engine::UiImage* PromptImage(UiRect* rect, Prompt prompt) {
  // It takes no pointer input, so a prompt never swallows a press, and it keeps its proportions,
  // so a square pad button is not stretched in the wide place made for the Space bar.
  auto* image = rect->Owner().AddComponent<engine::UiImage>();
  image->preserveAspect = true;
  image->acceptsPointer = false;
  image->sprite = PromptSprite(prompt);
  return image;
}

// A prompt picture left of a button (shown for keyboard and pad players, none until a key or
// pad is used); a wide one holds the Space bar.
engine::UiImage* PromptOn(engine::UiButton* button, bool wide) {
  const Vec2 size = wide ? Vec2{176, 88} : Vec2{88, 88};
  // The centre is measured from the button's left edge, half the picture plus 24 out: a wide
  // prompt sits at -88 - 24 = -112 and a narrow one at -44 - 24 = -68, so both end 24 units short
  // of the button.
  UiRect* at = Rect(&button->OwnerTransform(), "Prompt", {-size.x * 0.5f - 24, 4}, size);
  at->anchorMin = at->anchorMax = {0, 0.5f};
  return PromptImage(at, Prompt::None);
}

// A dimmed screen with a dialog card of `size` under a ribbon of `ribbon`'s colour, its script
// T on the screen's root.
template <class T>
struct Dialog {
  T* panel;
  engine::Transform* card;
  engine::UiLabel* title;  // on the ribbon
};
template <class T>
Dialog<T> DialogScreen(engine::Transform* canvas, const std::string& name, Vec2 size, Role ribbon) {
  const panels::DialogRoot dialog = panels::BeginDialog(canvas, name, size, "", ribbon);
  return {dialog.built.root->AddComponent<T>(), dialog.card, dialog.title};
}

// A one-button card: the title of `titleKey` on a ribbon of `role`'s colour, a large disc of
// that colour showing `badge` (a check for a clear, a cross for a fall) and the button of
// `buttonKey` with `glyph`.
template <class T>
std::pair<T*, engine::UiButton*> Popup(engine::Transform* canvas, const std::string& name,
                                       const std::string& titleKey, const std::string& buttonKey,
                                       Role role, Glyph badge, Glyph glyph) {
  const auto dialog = DialogScreen<T>(canvas, name, {820, 620}, role);
  dialog.title->SetText(TemplateText::Get(titleKey));
  panels::GlyphDisc(dialog.card, "Badge", {0, 90}, 220, role.face, badge, 40)->shadowSoftness = 18;
  // The card reaches from -310 to 310: the disc covers -20 to 200 and the button -255 to -105,
  // which leaves 85 units between them.
  return {dialog.panel, panels::IconButton(dialog.card, "Button", {0, -180}, WideButton, MainRole(),
                                           TemplateText::Get(buttonKey), &glyph)};
}

}  // namespace

ResultPanel* BuildResultPanel(engine::Transform* canvas) {
  const auto dialog =
      DialogScreen<ResultPanel>(canvas, "ResultPanel", {900, 1180}, SecondaryRole());
  engine::Transform* c = dialog.card;
  ResultPanel* panel = dialog.panel;
  panel->_titleText = dialog.title;
  panel->_nowScoreText = panels::BoldLine(c, 380, LineWidth, TitleSize);
  panel->_clearScoreText = panels::BoldLine(c, 280, LineWidth);
  panel->_highScoreText = panels::BoldLine(c, 200, LineWidth);
  panel->_postureCheckText = panels::CheckRow(c, 80, 760, "");
  panel->_enemyCheckText = panels::CheckRow(c, -30, 760, "");
  panel->_scoreCheckText = panels::CheckRow(c, -140, 760, "");
  // IconButton takes its glyph by address, so the glyphs need named variables.
  const Glyph retry = Glyph::Retry, next = Glyph::Next;
  const Vec2 button{540, 150};
  constexpr float nextY = -300, retryY = -480;
  // The buttons stand 60 right of the centre to make room for their prompts: the left edge is at
  // 60 - 270 = -210, so the Space prompt reaches to -410 and stays inside the card's edge at -450.
  // Centred buttons would push it out to -470.
  panel->_nextButton = panels::IconButton(c, "Next", {60, nextY}, button, MainRole(),
                                          TemplateText::Get("next"), &next);
  panel->_retryButton = panels::IconButton(c, "Retry", {60, retryY}, button, SecondaryRole(),
                                           TemplateText::Get("retry"), &retry);
  // Distance between the two button rows, -300 - (-480) = 180, taken from the layout's own
  // constants so that moving a row keeps it right.
  panel->_buttonPitch = nextY - retryY;
  panel->_nextImage = PromptOn(panel->_nextButton.Get(), true);
  panel->_retryImage = PromptOn(panel->_retryButton.Get(), false);
  // The result has no skip action of its own; its prompt is kept for the input type switch.
  panel->_skipImage = PromptImage(Rect(c, "SkipPrompt", {0, 0}, {88, 88}), Prompt::None);
  panel->_skipImage->Owner().SetActive(false);
  // Keyboard and pad pictures are handed over together; the prompt places start with the clear
  // picture until one of these is put in.
  panel->_keyboardR = PromptSprite(Prompt::KeyR);
  panel->_keyboardSpace = PromptSprite(Prompt::KeySpace);
  panel->_keyboardN = PromptSprite(Prompt::KeyN);
  panel->_gamePadY = PromptSprite(Prompt::PadY);
  panel->_gamePadA = PromptSprite(Prompt::PadA);
  panel->_gamePadX = PromptSprite(Prompt::PadX);
  return panel;
}

ClearPanel* BuildClearPanel(engine::Transform* canvas) {
  const panels::PanelRoot screen = panels::BeginPanel(canvas, "ClearPanel", true);
  engine::GameObject* root = screen.root;
  // The screen starts fully transparent. The script is given this same group by the lookup below,
  // so the group must be added before it.
  root->AddComponent<engine::AlphaGroup>()->alpha = 0;
  UiRect* card = Card(&screen.content->OwnerTransform(), {0, -20}, {900, 900});
  engine::Transform* c = &card->OwnerTransform();
  auto* panel = root->AddComponent<ClearPanel>();
  panel->_clearPopupCanvasGroup = root->GetComponent<engine::AlphaGroup>();
  panels::ClearBadge(c, 280);
  panel->_clearText = Label(Rect(c, "Thanks", {0, 70}, {800, 200}), "", TitleSize, Slate);
  panel->_clearText->style.weight = engine::FontWeight::Bold;
  panel->_sorryCountText = Label(Rect(c, "Falls", {0, -90}, {800, 80}), "", BodySize, Slate);
  const Glyph home = Glyph::Home;
  panel->_homeButton = panels::IconButton(c, "Home", {0, -280}, WideButton, ConfirmRole(),
                                          TemplateText::Get("home"), &home);
  return panel;
}

TutorialPanel* BuildTutorialPanel(engine::Transform* canvas) {
  const auto dialog = DialogScreen<TutorialPanel>(canvas, "TutorialPanel", {920, 1120}, MainRole());
  engine::Transform* c = dialog.card;
  TutorialPanel* panel = dialog.panel;
  panel->_title = dialog.title;
  panel->_videoPlayer = BuildTutorialFilm(c, {0, 60}, {780, 760});
  panel->_videoJPClip = TutorialClipFor("jp");
  panel->_videoENClip = TutorialClipFor("en");
  UiRect* close = Rect(c, "CloseAnchor", {-20, -20}, {0, 0});
  // An empty rectangle pinned to the card's top right corner carries the close button, which puts
  // the button's centre 20 units in from both edges whatever the card's size.
  close->anchorMin = close->anchorMax = {1, 1};
  panel->_closeButton = MakeCloseButton(&close->OwnerTransform(), {0, 0});
  panel->_skipImage = PromptImage(Rect(c, "SkipPrompt", {0, -440}, {176, 88}), Prompt::KeySpace);
  panel->_skipGamePadIcon = PromptSprite(Prompt::PadA);
  return panel;
}

DeletePanel* BuildDeletePanel(engine::Transform* canvas) {
  const auto dialog = DialogScreen<DeletePanel>(canvas, "DeletePanel", {880, 760}, DangerRole());
  engine::Transform* c = dialog.card;
  DeletePanel* panel = dialog.panel;
  panel->_titleText = dialog.title;
  panel->_descriptionText = panels::BodyText(c, {0, 110}, {760, 280}, "");
  // Yes spans -360 to -20 and No 20 to 360, a gap of 40. The captions stay empty here and both
  // labels go to the script.
  PillButton yes = MakePillButton(c, "Yes", {-190, -220}, {340, 140}, DangerRole(), "");
  PillButton no = MakePillButton(c, "No", {190, -220}, {340, 140}, SecondaryRole(), "");
  panel->_yesButton = yes.button;
  panel->_noButton = no.button;
  panel->_yesButtonText = yes.caption;
  panel->_noButtonText = no.caption;
  return panel;
}

void BuildPopups(engine::Transform* canvas, PopupManager& manager) {
  // Popup returns the script and its button as a pair; the button is stored in the script and the
  // script in the manager.
  const auto [clear, next] = Popup<ClearPopup>(canvas, "ClearPopup", "result_success", "next",
                                               ConfirmRole(), Glyph::Check, Glyph::Next);
  clear->_nextBtn = next;
  manager._clearPopup = clear;
  const auto [over, retry] = Popup<GameOverPopup>(canvas, "GameOverPopup", "result_fail", "retry",
                                                  DangerRole(), Glyph::Cross, Glyph::Retry);
  over->_retryBtn = retry;
  manager._gameOverPopup = over;
}

}  // namespace ingame_content
