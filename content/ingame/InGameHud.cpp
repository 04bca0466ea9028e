#include "content/ingame/InGameHud.h"

#include "content/ingame/PromptSprites.h"
#include "content/widgets/Icons.h"
#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "ingame/InGameUIVM.h"
#include "ingame/TemplateText.h"
#include "ingame/TimingPrompt.h"

namespace ingame_content {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

// Places a rectangle from the top edge of the safe area (y below the top, canvas units).
UiRect* FromTop(engine::Transform* parent, const std::string& name, float y, Vec2 size) {
  UiRect* rect = Rect(parent, name, {0, y}, size);
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  return rect;
}

engine::AlphaGroup* ClearGroup(UiRect* rect) {
  auto* group = rect->Owner().AddComponent<engine::AlphaGroup>();
  group->alpha = 0;
  group->blocksPointer = false;
  return group;
}

// A dark translucent pill for hints that lie over the stage.
void HintBackdrop(UiRect* rect) {
  engine::UiImage* back = Image(rect, Slate.WithAlpha(0.78f), engine::ImageShape::Circle);
  back->shadowSoftness = 18;
  back->acceptsPointer = false;
}

}  // namespace

void BuildInGameHud(engine::Transform* safeArea, InGameUIVM& ui, const HudOptions& options) {
  UiRect* stageUI = Fill(safeArea, "StageUI");
  engine::Transform* top = &stageUI->OwnerTransform();
  ui._root = stageUI;
  ui._stageUI = &stageUI->Owner();
  if (options.stageInfo) {
    ui._stageNameText = CaptionOnColour(FromTop(top, "StageName", -90, {960, 90}), "", 56);
    ui._stageNameText->minFontSize = 30;  // long names shrink to fit
    UiRect* pill = FromTop(top, "ScorePill", -210, {420, 120});
    engine::UiImage* back = Image(pill, Color(1, 1, 1, 0.92f), engine::ImageShape::Circle);
    back->shadowSoftness = 14;
    back->acceptsPointer = false;
    ui._scoreText = Label(Fill(&pill->OwnerTransform(), "Score"), "0", TitleSize, Slate);
    ui._scoreText->style.weight = engine::FontWeight::Bold;
    ui._clearScoreText =
        CaptionOnColour(FromTop(top, "ClearScore", -310, {600, 60}), "", SmallSize);
  }

  // Down from the top of the safe area: the stage name and clear score (-200 to -340, this
  // HUD's or the shell's), the score-up effect, which turns in to a 20-degree tilt, then the
  // tutorial hint, all above the character's head (about -740 at the start camera).
  UiRect* effect = FromTop(top, "ScoreUpEffect", -418, {520, 80});
  ui._scoreUpEffect = CaptionOnColour(effect, "", 48);
  ui._scoreUpEffect->color = MainRole().face;
  effect->Owner().SetActive(false);

  UiRect* tutorial = FromTop(top, "TutorialHint", -600, {920, 190});
  ui._tutorialTextCanvasGroup = ClearGroup(tutorial);
  engine::UiImage* card =
      Image(tutorial, Color(1, 1, 1, 0.94f), engine::ImageShape::RoundedRectangle);
  card->cornerRadius = 40;
  card->shadowSoftness = 24;
  card->acceptsPointer = false;
  UiRect* tutorialText = Fill(&tutorial->OwnerTransform(), "Text");
  tutorialText->SetOffsetMin({40, 16});
  tutorialText->SetOffsetMax({-40, -16});
  ui._tutorialText = Label(tutorialText, "", BodySize, Slate);
  ui._tutorialText->style.weight = engine::FontWeight::Bold;

  // The timing prompts of the first stages: a pill low over the floor, near the thumb, where
  // the first-play tutorial shows its pages (the prompt stands aside while it does).
  UiRect* cue = Rect(top, "TimingPrompt", {0, 620}, {900, 130});
  cue->anchorMin = cue->anchorMax = {0.5f, 0};
  auto* timing = cue->Owner().AddComponent<TimingPrompt>();
  timing->group = ClearGroup(cue);
  HintBackdrop(cue);
  timing->label = CaptionOnColour(Fill(&cue->OwnerTransform(), "Text"), "", BodySize);
  ui._timingPrompt = timing;

  // The retry hint, low on the left across from the jump button: the retry key's prompt (the
  // retry button's arrow until a key is seen) beside the word.
  UiRect* retry = Rect(top, "RetryHint", {-250, 230}, {460, 130});
  retry->anchorMin = retry->anchorMax = {0.5f, 0};
  ui._retryText = ClearGroup(retry);
  HintBackdrop(retry);
  UiRect* prompt = Rect(&retry->OwnerTransform(), "Prompt", {80, 0}, {96, 96});
  prompt->anchorMin = prompt->anchorMax = {0, 0.5f};
  ui._retryImage = GlyphImage(prompt, Glyph::Retry, Color(1, 1, 1, 1));
  ui._keyboardR = PromptSprite(Prompt::KeyR);
  UiRect* word = Fill(&retry->OwnerTransform(), "Word");
  word->SetOffsetMin({150, 0});
  word->SetOffsetMax({-30, 0});
  CaptionOnColour(word, TemplateText::Get("retry_hint"), BodySize);
}

}  // namespace ingame_content
