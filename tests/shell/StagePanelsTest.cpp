// The stage HUD's parts a player uses every run: the touch jump button and its click's jump
// flag, the per-frame score, the button pop-in and bounce, the tutorial's next, and the button
// sound.
#include <string>
#include <vector>

#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "host/audio/BKMusic.h"
#include "shell/BrawnManager.h"
#include "shell/ButtonAnime.h"
#include "shell/UIManager.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/NewTutorialPanel.h"
#include "shell/panels/PausePanel.h"
#include "shell/panels/TouchButton.h"
#include "shell/panels/WinPanel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using engine::InputEvent;
using shelltest::ShellTest;

class StagePanelsTest : public ShellTest {
 public:
  StagePanelsTest() {
    AnswerPicturesEmpty();
    runtime.AddSystem(&input);
  }
  ~StagePanelsTest() override { engine::Input::Reset(); }
  UIManager& panels = UIManager::Instance();
  engine::InputSystem input;

  // A 200 x 200 touch button in the middle of the UI's 1080 x 1920 screen, counting its events.
  TouchButton* Button(std::vector<std::string>& events) {
    engine::GameObject* canvas = engine::GameObject::Create("TouchCanvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::UiRect>();
    engine::GameObject* object = engine::GameObject::Create("Jump", &canvas->GetTransform());
    object->AddComponent<engine::UiRect>()->SetSize({200, 200});
    object->AddComponent<engine::UiImage>();
    auto* button = object->AddComponent<TouchButton>();
    button->onTouchDown = [&events] { events.push_back("down"); };
    button->onTouchDrag = [&events] { events.push_back("drag"); };
    button->onTouchUp = [&events] { events.push_back("up"); };
    RunFrames(1);
    return button;
  }
  static void Touch(InputEvent::Kind kind, int finger, engine::Vec2 at) {
    engine::Input::Feed({.kind = kind, .name = "", .id = finger, .position = at});
  }
  // The one-shot sounds playing (without a sound device their clips stay unloaded).
  static int Sounds() {
    return static_cast<int>(engine::GameObject::FindAllWithTag(BKMusic::SoundObjectTag).size());
  }
};

TEST_F(StagePanelsTest, TheTouchButtonRaisesDownDragAndUpForEachTouchOverIt) {
  std::vector<std::string> events;
  Button(events);
  const engine::Vec2 over{540, 960}, away{100, 100};
  using K = InputEvent::Kind;
  Touch(K::TouchDown, 1, over);
  Touch(K::TouchDown, 2, away);  // not over the button: nothing
  RunFrames(1);
  RunFrames(1);  // both rest: the one over it drags
  Touch(K::TouchUp, 1, over);
  Touch(K::TouchUp, 2, away);
  RunFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "drag", "up"}));

  events.clear();
  Touch(K::TouchDown, 3, over);  // a tap shorter than a frame: a press and its release
  Touch(K::TouchUp, 3, over);
  RunFrames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));

  events.clear();
  Touch(K::TouchDown, 4, over);  // two fingers on the button: one down each
  Touch(K::TouchDown, 5, over + engine::Vec2(20, 0));
  RunFrames(1);
  Touch(K::TouchUp, 4, over);
  Touch(K::TouchUp, 5, over + engine::Vec2(20, 0));
  RunFrames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "down", "up", "up"}));
}

TEST_F(StagePanelsTest, AClickOnTheJumpButtonRaisesTheJumpFlagForOneSecondOfGameTime) {
  engine::Preferences::SetInt(BrawnManager::PlayTimesPPName, 1);  // no tutorial over the HUD
  ui.SetReadsInput(true);
  Enter("GameScene");
  RunSeconds(1.1);
  GamePanel* hud = panels.GetPanel<GamePanel>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->jumpBtn1) << "the HUD's jump button takes clicks";
  // A mouse click at the middle of the jump button, within one frame.
  engine::Vec2 corners[4];
  hud->jumpBtn1->Owner().GetComponent<engine::UiRect>()->ScreenCorners(corners);
  const engine::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
  const int sounds = Sounds();
  using K = InputEvent::Kind;
  engine::Input::Feed({.kind = K::PointerDown, .name = "", .id = 0, .position = middle});
  engine::Input::Feed({.kind = K::PointerUp, .name = "", .id = 0, .position = middle});
  RunFrames(2);  // the UI reads the input system's snapshot of the frame before
  EXPECT_TRUE(hud->JumpBool);
  EXPECT_EQ(Sounds(), sounds) << "no button sound";

  // The pause card holds game time: the flag stays up behind it, however long it is open.
  RunSeconds(0.5);
  panels.ShowPanel<PausePanel>();
  RunSeconds(3);
  EXPECT_TRUE(hud->JumpBool);
  panels.HidePanel<PausePanel>();
  RunSeconds(0.4);
  EXPECT_TRUE(hud->JumpBool) << "0.9 s of game time so far";
  RunSeconds(0.2);
  EXPECT_FALSE(hud->JumpBool) << "down after 1 s of game time";
}

TEST_F(StagePanelsTest, TheHudShowsTheRunsScoreEveryFrame) {
  Enter("GameScene");
  RunSeconds(1.1);
  GamePanel* hud = panels.GetPanel<GamePanel>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->NowScore->Text(), "Score: 120");
  auto* stand = engine::GameObject::FindComponent<shelltest::StandInUI>();
  stand->score = 345;
  RunFrames(1);
  EXPECT_EQ(hud->NowScore->Text(), "Score: 345");
}

TEST_F(StagePanelsTest, CardButtonsPopInThenBounceUnderThePointer) {
  Enter("GameScene");
  WinPanel* win = panels.ShowPanel<WinPanel>();
  RunFrames(1);
  engine::GameObject& next = win->nextBtn->Owner();
  EXPECT_LT(next.GetTransform().LocalScale().x, 0.5f) << "the pop-in starts from nothing";
  RunSeconds(win->fadeTime + 0.1);
  EXPECT_FLOAT_EQ(next.GetTransform().LocalScale().x, 1.f);
  auto* bounce = next.GetComponent<ButtonAnime>();
  ASSERT_NE(bounce, nullptr) << "each popped-in button bounces from then on";
  RunFrames(1);
  bounce->OnPointer({.kind = engine::PointerEventKind::Enter});
  RunSeconds(bounce->btnTime + 0.05);
  EXPECT_NEAR(next.GetTransform().LocalScale().x, bounce->Rate, 1e-3);
  bounce->OnPointer({.kind = engine::PointerEventKind::Exit});
  RunSeconds(bounce->btnTime + 0.05);
  EXPECT_NEAR(next.GetTransform().LocalScale().x, 1.f, 1e-3);
}

TEST_F(StagePanelsTest, TheTutorialsNextShowsTheNextPageAndClosesAfterTheLast) {
  Enter("GameScene");
  NewTutorialPanel* tutorial = panels.ShowPanel<NewTutorialPanel>();
  RunFrames(2);
  const int first = tutorial->Num;
  tutorial->OnTutorial();
  EXPECT_EQ(tutorial->Num, first + 1);
  while (tutorial->Num < NewTutorialPanel::PageCount) tutorial->OnTutorial();
  tutorial->OnTutorial();
  RunSeconds(0.6);
  EXPECT_FALSE(panels.IsLive(NewTutorialPanel::PanelName));
}

TEST_F(StagePanelsTest, AButtonsActionIsFollowedByTheButtonSound) {
  Enter("GameScene");
  RunSeconds(1.1);
  GamePanel* hud = panels.GetPanel<GamePanel>();
  const int before = Sounds();
  hud->pauseBtn->Click();
  EXPECT_TRUE(panels.IsLive("PausePanel"));
  EXPECT_EQ(Sounds(), before + 1) << "the button sound, once";
}

}  // namespace
