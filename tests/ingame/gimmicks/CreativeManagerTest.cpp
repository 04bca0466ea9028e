// The recording aid over a real UI layout: the marker under the held pointer, and R.
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "ingame/gimmicks/CreativeManager.h"
#include "tests/ingame/gimmicks/GimmickFixture.h"

namespace gimmick_test {
namespace {

using engine::InputEvent;
using engine::Vec2;

// Runs a CreativeManager on a canvas built in code and checks the marker it shows under a held
// pointer and the scene reload on a key press. SetUp registers Build as a scene and loads it, so
// the objects under test come from the scene manager and can be built a second time. Tests feed
// input events, let frames pass, then read the objects Build left in marker, hand and green.
class CreativeManagerTest : public GimmickFixture {
 protected:
  void SetUp() override {
    GimmickFixture::SetUp();
    ui.SetReadsInput(false);
    ui.SetScreenSize({540, 960});  // half the canvas's reference size
    runtime.AddSystem(&ui);
    engine::SceneManager::Register("CreativeTest", -1, [this] { Build(); });
    engine::SceneManager::Load("CreativeTest");
    Frames(2);  // built at the end of the first, started in the second
  }
  // The runtime holds a pointer to the ui member and the registered scene captures this, so both
  // are let go before the fixture ends.
  void TearDown() override {
    runtime.RemoveSystem(&ui);
    engine::SceneManager::Reset();
    GimmickFixture::TearDown();
  }
  void Build() {
    ++builds;
    GameObject* canvas = GameObject::Create("Overlay");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::UiRect>();
    GameObject* point = GameObject::Create("TouchPoint", &canvas->GetTransform());
    point->AddComponent<engine::UiRect>()->sizeDelta = {120, 120};
    point->SetActive(false);
    GameObject* styles[3];
    for (int i = 0; i < 3; ++i) {
      styles[i] = GameObject::Create("Style" + std::to_string(i), &point->GetTransform());
      styles[i]->AddComponent<engine::UiRect>();
    }
    auto* creative = GameObject::Create("Creative")->AddComponent<CreativeManager>();
    creative->SetDontDestroy(false);
    creative->_canvas = canvas->GetComponent<engine::Canvas>();
    creative->_hand = styles[0];
    creative->_greenPencil = styles[1];
    creative->_yellowPencil = styles[2];
    creative->_touchUI = CreativeManager::TouchUI::GreenPencil;
    creative->_touchPoint = point->GetComponent<engine::UiRect>();
    // A reload runs Build again and points these at the new objects; a pointer a test copied out
    // earlier would be stale.
    marker = point;
    hand = styles[0];
    green = styles[1];
  }
  // The event is fed first so that the frame after it can act on it. The id stays 0, which makes
  // press, move and release one pointer's gesture.
  void Pointer(InputEvent::Kind kind, Vec2 at) {
    engine::Input::Feed({.kind = kind, .name = "", .id = 0, .position = at});
    Frame();
  }
  // Where the marker's centre is on the screen (pixels), after the frame's layout.
  Vec2 MarkerCentre() const {
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the
    // marker's size: (70, 170) and (130, 230) give (100, 200).
    Vec2 corners[4];
    marker->GetComponent<engine::UiRect>()->ScreenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }

  engine::UiSystem ui;
  int builds = 0;
  GameObject* marker = nullptr;
  GameObject* hand = nullptr;
  GameObject* green = nullptr;
};

TEST_F(CreativeManagerTest, OnlyTheChosenMarkerStyleIsShown) {
  EXPECT_TRUE(green->ActiveSelf());
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_FALSE(marker->ActiveSelf()) << "nothing under a pointer that is not held";
}

TEST_F(CreativeManagerTest, TheMarkerFollowsTheHeldPointerAndGoesWhenItIsReleased) {
  Pointer(InputEvent::Kind::PointerDown, {100, 200});
  Frame();  // laid out where the press put it
  EXPECT_TRUE(marker->ActiveSelf());
  ExpectNear({MarkerCentre(), 0}, {100, 200, 0}, 0.5f);
  Pointer(InputEvent::Kind::PointerMove, {400, 700});
  Frame();
  ExpectNear({MarkerCentre(), 0}, {400, 700, 0}, 0.5f);
  Pointer(InputEvent::Kind::PointerUp, {400, 700});
  EXPECT_FALSE(marker->ActiveSelf());
  Pointer(InputEvent::Kind::PointerMove, {50, 50});
  EXPECT_FALSE(marker->ActiveSelf()) << "a pointer that is not held moves nothing";
}

TEST_F(CreativeManagerTest, RLoadsTheSceneAgain) {
  ASSERT_EQ(builds, 1);
  engine::Input::Feed({.kind = InputEvent::Kind::KeyDown, .name = CreativeManager::ReloadKey});
  Frames(5);
  // One build comes from SetUp and one from the key; a count of 3 would mean that a single press
  // reloaded twice.
  EXPECT_EQ(builds, 2);
  EXPECT_NE(CreativeManager::I(), nullptr);
}

}  // namespace
}  // namespace gimmick_test
