// Keyboard and game-pad navigation of the shell's screens with the real recipes: the first
// control of a screen is selected when it opens, moves stay on the dialog on top, the panel
// below gets its control back when the dialog closes, the ring follows, and the in-game HUD
// takes no selection.
#include "content/widgets/SelectionRing.h"
#include "engine/input/Input.h"
#include "shell/UIManager.h"
#include "shell/panels/LevelPanel.h"
#include "shell/panels/MainPanel.h"
#include "shell/panels/UnlockPanel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using engine::NavDirection;
using shelltest::ShellTest;

class NavigationTest : public ShellTest {
 protected:
  std::string Selected() { return ui.Selected() ? ui.Selected()->Owner().Name() : ""; }
  BasePanel* Panel(const char* name) { return UIManager::Instance().Find(name); }
  bool Under(const char* panel) {
    for (const engine::Transform* t = ui.Selected() ? &ui.Selected()->OwnerTransform() : nullptr; t;
         t = t->Parent())
      if (&t->Owner() == &Panel(panel)->Owner()) return true;
    return false;
  }
  void Move(NavDirection direction) {
    ui.Navigate(direction);
    RunFrames(1);
  }
  void Press(const char* key) {
    engine::Input::Feed({engine::InputEvent::Kind::KeyDown, key});
    engine::Input::BeginFrame();
    RunFrames(1);
    engine::Input::Feed({engine::InputEvent::Kind::KeyUp, key});
    engine::Input::BeginFrame();
    RunFrames(1);
  }
};

TEST_F(NavigationTest, TheSelectionOpensOnEachScreensFirstControlAndStaysOnTheTopDialog) {
  BrawnManager::Instance().SetLevels(3);
  Enter("MainScene");
  RunSeconds(1.2);  // the buttons have popped in
  EXPECT_EQ(Selected(), "Play");
  EXPECT_TRUE(widgets::SelectionRing::Ensure()->Shown());
  Move(NavDirection::Up);
  EXPECT_EQ(Selected(), "Levels");
  ui.Submit();
  RunSeconds(0.5);
  ASSERT_NE(Panel("LevelPanel"), nullptr);
  EXPECT_EQ(Selected(), "Level1");
  Move(NavDirection::Right);
  EXPECT_EQ(Selected(), "Level2");
  for (int i = 0; i < 8; ++i) {
    Move(NavDirection::Down);
    EXPECT_TRUE(Under("LevelPanel")) << "moves stay on the dialog: " << Selected();
  }
  EXPECT_EQ(Selected(), "Unlock") << "past the locked levels to the last row";
  Press("Space");  // Space presses as Return does
  RunSeconds(0.5);
  ASSERT_NE(Panel("UnlockPanel"), nullptr);
  EXPECT_EQ(Selected(), "Watch");
  UIManager::Instance().HidePanel<UnlockPanel>();
  RunSeconds(0.6);
  EXPECT_EQ(Selected(), "Unlock") << "the level panel gets back the control it had";
}

TEST_F(NavigationTest, TheInGameHudTakesNoSelection) {
  Enter("GameScene");
  RunSeconds(1.2);
  ASSERT_TRUE(Panel("GamePanel"));
  Move(NavDirection::Down);
  EXPECT_EQ(Selected(), "");
  EXPECT_FALSE(widgets::SelectionRing::Ensure()->Shown());
}

}  // namespace
