// The HUD of a stage (score pill, stage name and clear score, pause and restart, the touch
// jump button, whose click also raises the HUD's jump flag), the pause card, the win and lose
// cards and the four tutorial pages.
#include "content/panels/StagePanels.h"

#include "content/panels/PanelKit.h"
#include "content/panels/SaveFailureLine.h"
#include "engine/ui/AlphaGroup.h"
#include "player/PointerPresses.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/NewTutorialPanel.h"
#include "shell/panels/PausePanel.h"
#include "shell/panels/TouchButton.h"
#include "shell/panels/WinPanel.h"

namespace panels {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr Vec2 WinCard{900, 960};
constexpr Vec2 LostCard{900, 1040};
constexpr Vec2 WideButton{640, 150};
constexpr Vec2 HalfButton{400, 140};  // two side by side on a 900-wide card
constexpr float HalfButtonX = 210;
// The lose card's check rows: one every CheckPitch units, the boss row in the middle.
constexpr float CheckPitch = 110;

constexpr float ScoreWidth = 760;
constexpr float StageNameMinSize = 30;  // canvas units
constexpr float AdviceMinSize = 26;     // canvas units

// A check row of the lose card: its caption and two marks at its right end, the passed one
// green. Answers the row.
engine::GameObject* MarkedCheckRow(engine::Transform* card, float y, const std::string& caption,
                                   engine::Ref<engine::GameObject>& passed,
                                   engine::Ref<engine::GameObject>& failed) {
  engine::Transform* row = CheckRow(card, y, 700, caption)->OwnerTransform().Parent();
  auto mark = [row](const char* name, Color colour, Glyph glyph) {
    engine::UiImage* disc = GlyphDisc(row, name, {-70, 0}, 72, colour, glyph, 12);
    disc->acceptsPointer = false;
    UiRect* rect = disc->Owner().GetComponent<UiRect>();
    rect->anchorMin = rect->anchorMax = {1, 0.5f};
    return &disc->Owner();
  };
  passed = mark("Passed", ConfirmRole().face, Glyph::Check);
  failed = mark("Failed", DangerRole().face, Glyph::Cross);
  return &row->Owner();
}

}  // namespace

engine::GameObject* BuildGamePanel(engine::Transform* parent) {
  PanelRoot built = BeginPanel(parent, GamePanel::PanelName, false);
  engine::Transform* content = &built.content->OwnerTransform();
  auto* panel = built.root->AddComponent<GamePanel>();
  panel->TakesNavigation = false;  // Space and Return play the stage

  UiRect* top = Rect(content, "TopBar", {0, -110}, {984, 140});
  top->anchorMin = top->anchorMax = {0.5f, 1};
  panel->pauseBtn =
      RoundButton(&top->OwnerTransform(), "Pause", {-420, 0}, 128, SecondaryRole(), Glyph::Pause);
  panel->restartBtn =
      RoundButton(&top->OwnerTransform(), "Restart", {-270, 0}, 128, MainRole(), Glyph::Retry);
  UiRect* scorePill = Rect(&top->OwnerTransform(), "ScorePill", {150, 0}, {540, 110});
  Image(scorePill, Color(1, 1, 1, 0.92f), engine::ImageShape::Circle)->acceptsPointer = false;
  engine::UiLabel* score =
      Label(Fill(&scorePill->OwnerTransform(), "NowScore"), " 0", BodySize, Slate);
  score->style.weight = engine::FontWeight::Bold;
  panel->NowScore = score;

  UiRect* info = Rect(content, "StageInfo", {0, -270}, {900, 150});
  info->anchorMin = info->anchorMax = {0.5f, 1};
  panel->LevelName =
      CaptionOnColour(Rect(&info->OwnerTransform(), "LevelName", {0, 30}, {900, 80}), "", 56);
  panel->LevelName->minFontSize = StageNameMinSize;  // long names shrink to fit
  panel->ClearScore = CaptionOnColour(
      Rect(&info->OwnerTransform(), "ClearScore", {0, -40}, {900, 60}), "", SmallSize);

  UiRect* jump = Rect(content, "JumpButton", {-190, 230}, {260, 260});
  jump->anchorMin = jump->anchorMax = {1, 0};
  engine::UiImage* disc = Image(jump, Color(1, 1, 1, 0.35f), engine::ImageShape::Circle);
  disc->shadowSoftness = 16;
  UiRect* ring = Fill(&jump->OwnerTransform(), "Ring");
  Image(ring, Color(1, 1, 1, 0.9f), engine::ImageShape::Circle)->outlineWidth = 8;
  ring->Owner().GetComponent<engine::UiImage>()->acceptsPointer = false;
  CaptionOnColour(Fill(&jump->OwnerTransform(), "Caption"), Text("跳", "JUMP"), BodySize);
  panel->jumpBtn = jump->Owner().AddComponent<TouchButton>();
  // Its click (mouse or finger) also raises the HUD's jump flag; the disc squashes when pressed.
  panel->jumpBtn1 = jump->Owner().AddComponent<engine::UiButton>();
  jump->Owner().SetTag(PointerPresses::ActionButtonTag);  // a press on it plays the character
  return Finish(built, panel);
}

engine::GameObject* BuildPausePanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<PausePanel>(parent, {860, 900}, Text("暂停", "Paused"), SecondaryRole());
  const Glyph play = Glyph::Play, retry = Glyph::Retry, home = Glyph::Home;
  panel->resumeBtn =
      IconButton(c, "Resume", {0, 180}, WideButton, ConfirmRole(), Text("继续", "Resume"), &play);
  panel->restartBtn = IconButton(c, "Restart", {0, -20}, WideButton, MainRole(),
                                 Text("重新开始", "Restart"), &retry);
  EnergyCostBadge(panel->restartBtn.Get());
  panel->homeBtn =
      IconButton(c, "Home", {0, -220}, WideButton, SecondaryRole(), Text("主页", "Home"), &home);
  return Finish(dialog, panel);
}

engine::GameObject* BuildWinPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<WinPanel>(parent, WinCard, Text("过关！", "Stage clear!"), ConfirmRole());
  ClearBadge(c, 240);
  panel->HighScore = BoldLine(c, 70, ScoreWidth);
  panel->TargetScore = BoldLine(c, -10, ScoreWidth);
  const Glyph next = Glyph::Next, retry = Glyph::Retry, home = Glyph::Home;
  panel->nextBtn =
      IconButton(c, "Next", {0, -160}, WideButton, MainRole(), Text("下一关", "Next"), &next);
  EnergyCostBadge(panel->nextBtn.Get());
  panel->restartBtn = IconButton(c, "Restart", {-HalfButtonX, -345}, HalfButton, SecondaryRole(),
                                 Text("重玩", "Retry"), &retry);
  EnergyCostBadge(panel->restartBtn.Get());
  panel->homeBtn = IconButton(c, "Home", {HalfButtonX, -345}, HalfButton, SecondaryRole(),
                              Text("主页", "Home"), &home);
  panel->OpenButtnAnime = true;
  panel->fadeTime = 0.6f;
  panel->buttons = {&panel->nextBtn->Owner(), &panel->restartBtn->Owner(),
                    &panel->homeBtn->Owner()};
  SaveFailureLine(c, {0, -445}, 820);
  return Finish(dialog, panel);
}

engine::GameObject* BuildLostPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<LostPanel>(parent, LostCard, Text("失败了", "Failed"), DangerRole());
  // From the top: the two score lines, the three checks, the advice in red just under them
  // and clear of the retry button's selection ring, retry, then home beside "show me". On a
  // stage without a boss its row is taken out and the card closes up (LostPanel).
  panel->HighScore = BoldLine(c, 400, ScoreWidth);
  panel->TargetScore = BoldLine(c, 325, ScoreWidth);
  MarkedCheckRow(c, 105 + CheckPitch, Text("落地姿势", "Landing pose"), panel->firstTrue,
                 panel->firstFalse);
  panel->secondRow = MarkedCheckRow(c, 105, Text("首领未倒下", "Boss standing"), panel->secondTrue,
                                    panel->secondFalse);
  panel->checkPitch = CheckPitch;
  MarkedCheckRow(c, 105 - CheckPitch, Text("分数达标", "Score reached"), panel->thirdTrue,
                 panel->thirdFalse);
  panel->Advice = BoldLine(c, -88, 820, SmallSize);
  panel->Advice->color = DangerRole().edge;
  panel->Advice->style.wrap = false;  // one line: a long advice shrinks rather than wrap
  panel->Advice->minFontSize = AdviceMinSize;
  const Glyph retry = Glyph::Retry, home = Glyph::Home;
  panel->restartBtn = IconButton(c, "Restart", {0, -228}, WideButton, MainRole(),
                                 Text("再试一次", "Try again"), &retry);
  EnergyCostBadge(panel->restartBtn.Get());
  // Home and "show me" share the last row; without a run to show, home stands alone in its
  // middle (LostPanel).
  panel->homeBtn = IconButton(c, "Home", {-HalfButtonX, -410}, {HalfButton.x, 150}, SecondaryRole(),
                              Text("主页", "Home"), &home);
  panel->showMeBtn = IconButton(c, "ShowMe", {HalfButtonX, -410}, {HalfButton.x, 150},
                                ConfirmRole(), Text("示范", "Show me"));
  panel->OpenButtnAnime = true;
  panel->fadeTime = 0.6f;
  panel->buttons = {&panel->restartBtn->Owner(), &panel->homeBtn->Owner(),
                    &panel->showMeBtn->Owner()};
  SaveFailureLine(c, {0, -488}, 820);
  return Finish(dialog, panel);
}

engine::GameObject* BuildNewTutorialPanel(engine::Transform* parent) {
  PanelRoot built = BeginPanel(parent, NewTutorialPanel::PanelName, false);
  // The tutorial lies over the stage without taking its touches.
  auto* group = built.root->AddComponent<engine::AlphaGroup>();
  group->blocksPointer = false;
  auto* panel = built.root->AddComponent<NewTutorialPanel>();
  panel->TakesNavigation = false;  // shown over the running stage: Space is the jump
  const std::string pages[NewTutorialPanel::PageCount] = {
      Text("按住：下蹲蓄力", "Hold: squat"), Text("松开：起跳", "Release: jump"),
      Text("空中按住：抱膝翻转", "Hold in the air: tuck and spin"),
      Text("再次松开：展开落地", "Release again: open up and land")};
  for (int i = 0; i < NewTutorialPanel::PageCount; ++i) {
    UiRect* page = Rect(&built.content->OwnerTransform(), "Page" + std::to_string(i + 1), {0, 620},
                        {860, 200});
    page->anchorMin = page->anchorMax = {0.5f, 0};
    auto* pageGroup = page->Owner().AddComponent<engine::AlphaGroup>();
    pageGroup->alpha = 0;
    engine::UiImage* card =
        Image(page, Color(1, 1, 1, 0.95f), engine::ImageShape::RoundedRectangle);
    card->cornerRadius = 40;
    card->shadowSoftness = 24;
    card->acceptsPointer = false;
    UiRect* step = Rect(&page->OwnerTransform(), "Step", {90, 0}, {120, 120});
    step->anchorMin = step->anchorMax = {0, 0.5f};
    Image(step, MainRole().face, engine::ImageShape::Circle)->acceptsPointer = false;
    CaptionOnColour(Fill(&step->OwnerTransform(), "Number"), std::to_string(i + 1), 60);
    UiRect* text = Fill(&page->OwnerTransform(), "Text");
    text->SetOffsetMin({180, 0});
    text->SetOffsetMax({-30, 0});
    Label(text, pages[i], BodySize, Slate, engine::TextAlign::Left)->style.weight =
        engine::FontWeight::Bold;
    panel->canvasGroupPages.push_back(pageGroup);
  }
  return Finish(built, panel);
}

}  // namespace panels
