/*
 * Checks what GameObject::Copy does to widgets that hold references, listeners and input state.
 * Each test builds a widget under the fixture's canvas, copies its object under the same canvas,
 * then drives one of the two and looks at both. References to objects inside the copied subtree
 * must lead to the copy's own children, and one that points outside it becomes empty. Listeners
 * stay with the original, while a slider's value and a toggle's state are carried over.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using UiCopy = UiFixture;

// A slider with its fill and handle as children, placed at `at`.
UiSlider* MakeSlider(GameObject* parent, Vec2 at) {
  UiImage* track = UiFixture::Panel(parent, "Slider", at, {400, 40});
  auto* slider = track->Owner().AddComponent<UiSlider>();
  UiRect* fill = UiFixture::Box(&track->Owner(), "Fill", {0, 0}, {0, 0});
  // Stretched, so its anchors decide how much of the track it covers; the slider moves the right
  // one to show its value.
  fill->Stretch();
  UiRect* handle = UiFixture::Box(&track->Owner(), "Handle", {0, 0}, {40, 40});
  slider->fillRect = fill;
  slider->handleRect = handle;
  // Set once both rects are assigned. The value is neither 0 nor 1, so a copy that fell back to
  // either end would be noticed.
  slider->SetValue(0.3f);
  return slider;
}

TEST_F(UiCopy, ACopiedSliderDrivesItsOwnFillAndHandleAndKeepsItsValue) {
  UiSlider* original = MakeSlider(canvas, {0, 0});
  int heard = 0;
  // Added after the value was set, so the count starts clean and only a later change could raise
  // it.
  original->AddValueListener([&heard](float) { ++heard; });
  GameObject* copyObject = GameObject::Copy(original->Owner(), &canvas->GetTransform());
  auto* copy = copyObject->GetComponent<UiSlider>();
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->Value(), 0.3f);
  ASSERT_TRUE(copy->fillRect);
  // Comparing owners shows which object a reference leads to. Both children must be found under
  // the copy, not under the original.
  EXPECT_EQ(&copy->fillRect->Owner(), &copyObject->GetTransform().FindChild("Fill")->Owner());
  EXPECT_EQ(&copy->handleRect->Owner(), &copyObject->GetTransform().FindChild("Handle")->Owner());

  copy->SetValue(0.9f);
  ui.Layout();
  EXPECT_EQ(heard, 0) << "the original's listeners stay with the original";
  EXPECT_FLOAT_EQ(copy->fillRect->anchorMax.x, 0.9f);
  // The original is read after the same layout pass: if the copy still drove the old rects, this
  // would be 0.9.
  EXPECT_FLOAT_EQ(original->fillRect->anchorMax.x, 0.3f);
  EXPECT_FLOAT_EQ(original->handleRect->anchorMin.x, 0.3f);
}

TEST_F(UiCopy, AReferenceOutsideTheCopiedSubtreeIsLeftEmpty) {
  UiImage* box = Panel(canvas, "Toggle", {0, 0}, {90, 90});
  auto* toggle = box->Owner().AddComponent<UiToggle>();
  UiRect* insideMark = Box(&box->Owner(), "Mark", {0, 0}, {60, 60});
  UiImage* label = Panel(canvas, "Caption", {200, 0}, {200, 90});
  // Lies below the toggle, so the copy gets a mark of its own. The caption assigned next lies
  // beside it and has no counterpart in the copy.
  toggle->checkmark = &insideMark->Owner();
  toggle->targetGraphic = label;  // a sibling of the toggle, not below it
  toggle->SetOn(true);

  auto* copy = GameObject::Copy(box->Owner(), &canvas->GetTransform())->GetComponent<UiToggle>();
  EXPECT_TRUE(copy->IsOn());
  EXPECT_FALSE(copy->targetGraphic) << "the caption was not copied";
  ASSERT_TRUE(copy->checkmark);
  // Being set is not enough: a reference still pointing at the original's mark would pass the
  // check above.
  EXPECT_NE(copy->checkmark.Get(), &insideMark->Owner());
  // Turning only the copy off must hide its own mark and leave the original's visible.
  copy->SetOn(false);
  ui.Layout();
  EXPECT_FALSE(copy->checkmark->ActiveSelf());
  EXPECT_TRUE(insideMark->Owner().ActiveSelf());
}

TEST_F(UiCopy, ACopiedButtonClicksAloneAndStartsUnpressed) {
  UiImage* face = Panel(canvas, "Play", {0, 0}, {300, 120});
  auto* button = face->Owner().AddComponent<UiButton>();
  int originalClicks = 0, copyClicks = 0;
  button->AddClickListener([&] { ++originalClicks; });
  // The finger stays down while the copy is made, so the press is input state that the copy must
  // not take over.
  Press({0, 0});
  ASSERT_TRUE(button->IsPressed());

  GameObject* copyObject = GameObject::Copy(face->Owner(), &canvas->GetTransform());
  // Both are 120 high, so 400 units apart they do not overlap and each point reaches one button.
  copyObject->GetComponent<UiRect>()->anchoredPosition = {0, 400};
  auto* copy = copyObject->GetComponent<UiButton>();
  EXPECT_FALSE(copy->IsPressed());
  copy->AddClickListener([&] { ++copyClicks; });
  // Ends the press begun before the copy, which gives the original its one click. Had the copy
  // kept the original's listener, the tap below would raise that count to 2.
  Release({0, 0});
  Tap({0, 400});
  EXPECT_EQ(originalClicks, 1);
  EXPECT_EQ(copyClicks, 1);
  EXPECT_EQ(ui.HitTestName(Screen({0, 400})), "Play");
}

TEST_F(UiCopy, ACopiedScrollViewScrollsItsOwnContent) {
  UiRect* view = Box(canvas, "List", {0, 0}, {400, 300});
  auto* scroll = view->Owner().AddComponent<UiScrollView>();
  UiRect* content = Box(&view->Owner(), "Content", {0, 0}, {0, 900});
  // Anchored and pivoted at the top, so an offset of 0 shows the start of the list and scrolling
  // down raises it.
  content->SetAnchors({0, 1}, {1, 1});
  content->pivot = {0.5f, 1};
  scroll->content = content;
  auto* copy =
      GameObject::Copy(view->Owner(), &canvas->GetTransform())->GetComponent<UiScrollView>();
  ui.Layout();
  // Position 0 is the bottom. Content of 900 in a view of 300 leaves 600 to scroll, so that is the
  // copy's offset while the original stays at 0.
  copy->SetVerticalPosition(0);
  EXPECT_FLOAT_EQ(copy->content->anchoredPosition.y, 600);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

}  // namespace
}  // namespace engine::test
