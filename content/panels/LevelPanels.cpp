// Level selection: a card of round yellow level buttons, 4 x 4 to a page, a lock badge on the
// locked ones, the page arrows with the page number, and the green "unlock by video" button.
// The unlock offer: a card with the video icon (a play triangle in a rounded square).
#include "content/panels/LevelPanels.h"

#include <string>

#include "content/panels/PanelKit.h"
#include "shell/panels/LevelPanel.h"
#include "shell/panels/UnlockPanel.h"

namespace panels {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr int LevelCount = 40;
constexpr int Columns = 4, Rows = 4;
constexpr float Cell = 210, LevelDiameter = 180;
constexpr Vec2 LevelCard{960, 1400};
constexpr Vec2 UnlockCard{880, 800};

// A round level button showing `level`; its second child is the lock badge.
engine::GameObject* LevelButton(engine::Transform* page, int level, Vec2 at) {
  const RoundButtonFace round =
      MakeRoundButton(page, "Level" + std::to_string(level), at, LevelDiameter, MainRole());
  engine::UiLabel* number = CaptionOnColour(Fill(&round.face->OwnerTransform(), "Number"),
                                            std::to_string(level), TitleSize);
  number->style.weight = engine::FontWeight::Bold;
  UiRect* badge = Rect(&round.button->OwnerTransform(), "Lock", {-10, 10}, {84, 84});
  badge->anchorMin = badge->anchorMax = {1, 0};
  engine::UiImage* disc = Image(badge, Color(1, 1, 1, 1), engine::ImageShape::Circle);
  disc->acceptsPointer = false;
  disc->shadowSoftness = 8;
  LockIcon(Rect(&badge->OwnerTransform(), "Icon", {0, 0}, {84, 84}));
  return &round.button->Owner();
}

// A small video icon: a play triangle in a rounded square.
void VideoIcon(engine::Transform* parent, Vec2 at, float side) {
  UiRect* square = Rect(parent, "Video", at, {side, side});
  engine::UiImage* face = Image(square, SecondaryRole().face, engine::ImageShape::RoundedRectangle);
  face->cornerRadius = side * 0.22f;
  face->acceptsPointer = false;
  face->shadowSoftness = 12;
  UiRect* glyph = Fill(&square->OwnerTransform(), "Play");
  glyph->SetOffsetMin(Vec2(side * 0.24f));
  glyph->SetOffsetMax(Vec2(-side * 0.24f));
  GlyphImage(glyph, Glyph::Play, Color(1, 1, 1, 1));
}

}  // namespace

engine::GameObject* BuildLevelPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<LevelPanel>(parent, LevelCard, Text("选择关卡", "Levels"), SecondaryRole());
  const int perPage = Columns * Rows;
  for (int first = 0; first < LevelCount; first += perPage) {
    UiRect* page = Rect(c, "Page" + std::to_string(first / perPage + 1), {0, 110},
                        {Columns * Cell, Rows * Cell});
    panel->pages.emplace_back(&page->Owner());
    for (int i = first; i < first + perPage && i < LevelCount; ++i) {
      const int column = (i - first) % Columns, row = (i - first) / Columns;
      const Vec2 at{(column - (Columns - 1) / 2.f) * Cell, ((Rows - 1) / 2.f - row) * Cell};
      panel->levelButtons.emplace_back(LevelButton(&page->OwnerTransform(), i + 1, at));
    }
  }
  panel->prevBtn = RoundButton(c, "PagePrev", {-300, -440}, 120, SecondaryRole(), Glyph::Next);
  panel->prevBtn->OwnerTransform().FindChild("Face")->FindChild("Icon")->SetLocalScale({-1, 1, 1});
  panel->nextBtn = RoundButton(c, "PageNext", {300, -440}, 120, SecondaryRole(), Glyph::Next);
  panel->pageText = BoldLine(c, -440, 300);
  panel->unlockBtn = IconButton(c, "Unlock", {0, -590}, {780, 150}, ConfirmRole(),
                                Text("看视频解锁下一关", "Unlock the next level"), &VideoGlyph);
  panel->firstSelection = panel->levelButtons[0]->GetComponent<engine::UiButton>();
  return Finish(dialog, panel, panel->CloseBtn);
}

engine::GameObject* BuildUnlockPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<UnlockPanel>(parent, UnlockCard, Text("解锁关卡", "Unlock level"), ConfirmRole());
  panel->title = dialog.title;
  VideoIcon(c, {0, 150}, 200);
  panel->body = BodyText(
      c, {0, -50}, {760, 160},
      Text("观看一段视频，即可解锁下一关卡。", "Watch a short video to unlock the next level."));
  panel->unLockBtn = IconButton(c, "Watch", {0, -250}, {560, 150}, ConfirmRole(),
                                Text("观看视频", "Watch video"), &VideoGlyph);
  return Finish(dialog, panel, panel->closeBtn);
}

}  // namespace panels
