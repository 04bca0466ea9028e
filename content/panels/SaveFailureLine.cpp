/*
 * Builds a red pill with a caption and gives it to a SaveFailureNotice as the line to show or
 * hide.
 */
#include "content/panels/SaveFailureLine.h"

#include "content/panels/PanelKit.h"
#include "content/widgets/Palette.h"
#include "shell/SaveFailureNotice.h"

namespace panels {

using namespace widgets;

void SaveFailureLine(engine::Transform* parent, engine::Vec2 at, float width) {
  engine::UiRect* pill = Rect(parent, "SaveFailure", at, {width, 64});
  engine::UiImage* face = Image(pill, Red, engine::ImageShape::Circle);
  face->acceptsPointer = false;  // the buttons under it stay pressable
  engine::UiLabel* text = CaptionOnColour(
      pill, Text("无法保存进度，本次游戏的进度不会保留", "Progress cannot be saved on this device"),
      SmallSize);
  text->acceptsPointer = false;
  // The notice sits on the parent, not on the pill, so hiding the pill does not switch off the
  // notice too.
  auto* notice = parent->Owner().AddComponent<SaveFailureNotice>();
  notice->line = &pill->Owner();
}

}  // namespace panels
