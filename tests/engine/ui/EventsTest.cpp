/*
 * Checks how the UI turns pointer input into hits, clicks, drags and value changes. Tests place
 * widgets on the fixture's canvas at points measured from its centre, feed pointers through Press,
 * Release, Tap or Pointers, and compare counters or logs filled by listeners. Pointers takes the
 * state of all the pointers at one moment, so a gesture is a series of such calls and a pointer
 * left out of a call counts as gone. Hit tests are made after a layout pass, because they look at
 * the places it computed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using UiEvents = UiFixture;

UiButton* MakeButton(GameObject* parent, const std::string& name, Vec2 at, int* clicks) {
  UiImage* image = UiFixture::Panel(parent, name, at, {200, 100});
  auto* button = image->Owner().AddComponent<UiButton>();
  // Keeps the caller's pointer, so the counter must outlive every click on the button.
  button->AddClickListener([clicks] { ++*clicks; });
  return button;
}

TEST_F(UiEvents, HitTestFindsTheTopmostTargetLastSiblingWins) {
  Panel(canvas, "Back", {0, 0}, {400, 400});
  // Front covers x from -100 to 300 and Back from -200 to 200. They share the centre, while x -150
  // lies on Back alone.
  UiImage* front = Panel(canvas, "Front", {100, 0}, {400, 400});
  UiLabel* caption =
      Box(&front->Owner(), "Caption", {0, 0}, {100, 100})->Owner().AddComponent<UiLabel>();
  caption->SetText("not a target");
  ui.Layout();
  EXPECT_EQ(ui.HitTestName(Screen({0, 0})), "Front");  // a label lets the pointer through
  EXPECT_EQ(ui.HitTestName(Screen({-150, 0})), "Back");
  EXPECT_EQ(ui.HitTestName(Screen({0, 500})), "");
  // Only the order among siblings changes, not a position or size, and that alone decides who wins
  // at the centre.
  GameObject::FindByName("Back")->GetTransform().SetAsLastSibling();
  ui.Layout();
  EXPECT_EQ(ui.HitTestName(Screen({0, 0})), "Back");
}

TEST_F(UiEvents, AGroupTransparentToThePointerIsSkippedAndAClipHidesWhatIsOutside) {
  Panel(canvas, "Back", {0, 0}, {400, 400});
  UiImage* overlay = Panel(canvas, "Overlay", {0, 0}, {1080, 1920});
  // Holds for the whole subtree: neither the overlay nor its child may take the pointer, though
  // they are drawn over Back.
  overlay->Owner().AddComponent<AlphaGroup>()->blocksPointer = false;
  Panel(&overlay->Owner(), "OverlayChild", {0, 0}, {100, 100});
  UiRect* viewport = Box(canvas, "Viewport", {0, 600}, {200, 200});
  viewport->Owner().AddComponent<UiClip>();
  // Tall reaches from y 100 to 1100, but the viewport shows only 500 to 700. At y 300 it is
  // clipped away, and Back ends at 200, so nothing is hit.
  Panel(&viewport->Owner(), "Tall", {0, 0}, {200, 1000});
  ui.Layout();
  EXPECT_EQ(ui.HitTestName(Screen({0, 0})), "Back");
  EXPECT_EQ(ui.HitTestName(Screen({0, 600})), "Tall");
  EXPECT_EQ(ui.HitTestName(Screen({0, 300})), "");  // Tall reaches here, but clipped
}

TEST_F(UiEvents, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
  int a = 0, b = 0;
  MakeButton(canvas, "A", {0, 0}, &a);
  MakeButton(canvas, "B", {0, 300}, &b);
  Tap({0, 0});
  EXPECT_EQ(a, 1);
  Press({0, 0});
  Release({0, 300});  // slid onto B
  Press({0, 300});
  // In each entry come the pointer's id, its screen position and whether it is down; the last flag
  // is set in these tests only for the mouse.
  Pointers({{0, Screen({0, 0}), true, false}});  // slid from B onto A
  Release({0, 0});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  Press({0, 0});
  // A ends at y 50 and B begins at 250, so this point is on neither. Leaving does not cancel the
  // press as long as the release is back on A.
  Pointers({{0, Screen({0, 200}), true, false}});  // off and back on before letting go
  Release({0, 0});
  EXPECT_EQ(a, 2);
}

TEST_F(UiEvents, ButtonsIgnoreInputWhileNotInteractableAndShowTheirLooks) {
  int clicks = 0;
  UiButton* button = MakeButton(canvas, "A", {0, 0}, &clicks);
  // The group sits on the canvas, so it switches off the button below it without touching the
  // button's own flag.
  auto* group = canvas->AddComponent<AlphaGroup>();
  group->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  ui.Layout();
  EXPECT_EQ(button->State(), SelectableState::Disabled);
  EXPECT_EQ(button->Owner().GetComponent<UiImage>()->StateTint(), button->look.disabled);
  group->interactable = true;
  // Now the group allows input and the button itself refuses; either one is enough to block a
  // click.
  button->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  button->interactable = true;
  Press({0, 0});
  // Looks are read after a layout pass, here and after the release, when the scale must be back at
  // 1.
  ui.Layout();
  EXPECT_EQ(button->State(), SelectableState::Pressed);
  EXPECT_EQ(button->Owner().GetComponent<UiRect>()->visualScale, button->look.pressedScale);
  Release({0, 0});
  ui.Layout();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->Owner().GetComponent<UiRect>()->visualScale, Vec2(1));
}

TEST_F(UiEvents, SeveralTouchesPressSeveralButtonsAtOnce) {
  int a = 0, b = 0;
  MakeButton(canvas, "A", {0, 0}, &a);
  MakeButton(canvas, "B", {0, 300}, &b);
  Pointers({{1, Screen({0, 0}), true, false}, {2, Screen({0, 300}), true, false}});
  // Finger 2 lifts over B and clicks it while finger 1 keeps holding A, so A must not click yet.
  Pointers({{1, Screen({0, 0}), true, false}, {2, Screen({0, 300}), false, false}});
  EXPECT_EQ(b, 1);
  EXPECT_EQ(a, 0);
  Pointers({});  // finger 1 vanished over A: released there
  EXPECT_EQ(a, 1);
}

TEST_F(UiEvents, EnterExitDownUpAndClickReachTheNearestListenerInOrder) {
  UiImage* card = Panel(canvas, "Card", {0, 0}, {400, 400});
  auto* listener = card->Owner().AddComponent<PointerListener>();
  std::vector<std::string> seen;
  const std::pair<PointerEventKind, const char*> kinds[] = {{PointerEventKind::Enter, "enter"},
                                                            {PointerEventKind::Exit, "exit"},
                                                            {PointerEventKind::Down, "down"},
                                                            {PointerEventKind::Up, "up"},
                                                            {PointerEventKind::Click, "click"}};
  // One listener gets a handler for each kind, all writing to a single log, so the log shows the
  // order across kinds and not just the counts.
  for (auto [kind, name] : kinds)
    listener->Listen(kind,
                     [&seen, n = std::string(name)](const PointerEvent&) { seen.push_back(n); });
  Panel(&card->Owner(), "Icon", {0, 0}, {50, 50});  // events bubble from the icon to the card
  // Starting outside the card makes the next move a real entry.
  Pointers({{-1, Screen({300, 0}), false, true}});  // the mouse hovers outside
  Pointers({{-1, Screen({0, 0}), false, true}});
  Pointers({{-1, Screen({0, 0}), true, true}});
  // Let go 10 units away but still on the icon and the card, so it counts as a click, which comes
  // after the up.
  Pointers({{-1, Screen({10, 0}), false, true}});
  Pointers({{-1, Screen({300, 0}), false, true}});
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(UiEvents, DraggingAScrollViewScrollsAndDoesNotClickTheButtonUnderTheFinger) {
  UiRect* view = Box(canvas, "Scroll", {0, 0}, {600, 400});
  view->Owner().AddComponent<UiImage>();
  view->Owner().AddComponent<UiClip>();
  auto* scroll = view->Owner().AddComponent<UiScrollView>();
  UiRect* content = Box(&view->Owner(), "Content", {0, 0}, {0, 1400});
  // Hangs the content from the top of the view, so an offset of 0 shows its start.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  scroll->content = content;
  int clicks = 0;
  UiButton* row = MakeButton(&content->Owner(), "Row", {0, -100}, &clicks);
  // Anchored to the top of the content, the row's centre lies 100 below it, at y 100 on the
  // canvas, which is where the press lands.
  row->Owner().GetComponent<UiRect>()->anchorMin = {0.5f, 1};
  row->Owner().GetComponent<UiRect>()->anchorMax = {0.5f, 1};
  ui.Layout();
  // Content of 1400 in a view of 400 leaves 1000 to scroll. Position 1 is the top and 0 the
  // bottom.
  EXPECT_FLOAT_EQ(scroll->ScrollRange(), 1000);
  EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 1);
  Press({0, 100});
  Pointers({{0, Screen({0, 200}), true, false}});
  // The finger has gone up from 100 to 350, so the content follows by 250 and the position becomes
  // 1 - 250 / 1000 = 0.75.
  Pointers({{0, Screen({0, 350}), true, false}});
  Release({0, 350});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 250);
  EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 0.75f);
  scroll->SetVerticalPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 1000);
  scroll->SetVerticalPosition(2);  // clamped
  EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 1);
  // The clamped call above put the list back at the top, so the row is again under y 100.
  Tap({0, 100});  // no travel: the row clicks
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, ASliderFollowsThePointerAndAToggleFlipsOnClick) {
  UiImage* track = Panel(canvas, "Slider", {0, 0}, {500, 40});
  auto* slider = track->Owner().AddComponent<UiSlider>();
  UiRect* fill = Box(&track->Owner(), "Fill", {0, 0}, {0, 0});
  fill->Stretch();
  slider->fillRect = fill;
  std::vector<float> heard;
  slider->AddValueListener([&](float v) { heard.push_back(v); });
  // The track runs from -250 to 250, so -125 is a quarter of the way along. The press alone
  // already sets the value; no drag is needed.
  Press({-125, 0});
  Pointers({{0, Screen({125, 0}), true, false}});
  // Far beyond the track's end: the slider keeps following the pointer it was pressed with and
  // stops at 1. Releasing there changes nothing, so no fourth value is heard.
  Pointers({{0, Screen({900, 0}), true, false}});
  Release({900, 0});
  ui.Layout();
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.f}));
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);

  UiImage* box = Panel(canvas, "Toggle", {0, 300}, {80, 80});
  auto* toggle = box->Owner().AddComponent<UiToggle>();
  GameObject* mark = &Panel(&box->Owner(), "Check", {0, 0}, {40, 40})->Owner();
  toggle->checkmark = mark;
  std::vector<bool> states;
  toggle->AddValueListener([&](bool on) { states.push_back(on); });
  // The toggle starts off, so its mark, active when created, must be hidden by the time this pass
  // is done.
  ui.Layout();
  EXPECT_FALSE(mark->ActiveSelf());
  Tap({0, 300});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(mark->ActiveSelf());
  Tap({0, 300});
  // One entry per flip: the earlier layout pass and the assignment of the mark did not notify the
  // listener.
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(UiEvents, AThrowingClickOrSubmitHandlerIsLoggedAndTheUiGoesOn) {
  int errors = 0, clicks = 0;
  const int sink = Log::AddSink([&](LogLevel level, const std::string&) {
    if (level == LogLevel::Error) ++errors;
  });
  UiButton* button = MakeButton(canvas, "A", {0, 0}, &clicks);
  // Added after the counting listener, which therefore still counts each click although this one
  // throws.
  button->AddClickListener([] { throw std::runtime_error("the host is gone"); });
  Tap({0, 0});
  // Submit acts on the selected widget, so it goes through the same listeners without a pointer.
  ui.Select(button);
  ui.Submit();
  // A click after two failures shows that input still works. Two taps and one submit give three
  // clicks and three logged errors.
  Tap({0, 0});
  Log::RemoveSink(sink);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(errors, 3);
}

}  // namespace
}  // namespace engine::test
