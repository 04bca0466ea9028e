// The flip sandbox scene's overlay: live counters and hint, the result banner once the run has
// ended with its sound, and a press that starts the run again only after the retry delay.
#include "content/stages/FlipSandboxHud.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/UiLabel.h"
#include "host/audio/BKMusic.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

using Kind = engine::InputEvent::Kind;

class FlipSandboxHudTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    RegisterFlipSandbox();
    engine::SceneManager::Load(FlipSandboxScene);
    Frame();  // the scene is built at the end of this frame
    Frame();
  }
  static std::string TextOf(const char* name) {
    engine::GameObject* o = engine::GameObject::FindByName(name);
    auto* label = o ? o->GetComponent<engine::UiLabel>() : nullptr;
    return label ? label->Text() : "<none>";
  }
  static bool ResultShown() { return engine::GameObject::FindByName("Result") != nullptr; }
  void Tap() {
    Feed(Kind::KeyDown);
    Frame();
    Feed(Kind::KeyUp);
    Frame();
  }
};

TEST_F(FlipSandboxHudTest, ShowsTheCountersAndTheHintOfTheNextMove) {
  EXPECT_EQ(TextOf("Counters"), "Score 0    Flips 0");
  EXPECT_EQ(TextOf("Hint"), "Hold to squat, release to jump");
  EXPECT_FALSE(ResultShown());
}

TEST_F(FlipSandboxHudTest, AfterACrashThePressStartsAgainOnlyAfterTheRetryDelay) {
  PlayerViewModel* first = engine::GameObject::FindComponent<PlayerViewModel>();
  ASSERT_NE(first, nullptr);
  first->CrashLanded();
  Frame();
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(TextOf("Result"), "Crashed");
  EXPECT_NE(engine::GameObject::FindByName(BKMusic::SoundObjectName), nullptr) << "the lose sound";
  EXPECT_EQ(TextOf("Hint"), "Tap, Space or R to try again");

  Tap();  // too early: the press that crashed a run must not restart it
  EXPECT_TRUE(engine::GameObject::FindComponent<PlayerViewModel>()->HasCrashed());

  Run(FlipSandboxHud::RetryDelay);
  Tap();
  Frame();
  PlayerViewModel* next = engine::GameObject::FindComponent<PlayerViewModel>();
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->HasCrashed()) << "a fresh run";
  EXPECT_FALSE(ResultShown());
}

}  // namespace
}  // namespace player_test
