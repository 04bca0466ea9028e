// The stage's HUD as a player sees it on a 1080 x 1920 screen and on a taller one: the shell's top
// bar and stage info, the template's score-up effect (at its final tilt), tutorial hint, timing
// prompt and retry hint, and the jump button never cover one another. The first-play
// tutorial's pages share the timing prompt's place on purpose (the prompt stands aside).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Preferences.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "ingame/InGameUIVM.h"
#include "ingame/TimingPrompt.h"
#include "shell/BrawnManager.h"
#include "tests/ingame/GameSceneFixture.h"

namespace ingame_test {
namespace {

// An axis-aligned box on the screen (pixels).
struct Box {
  engine::Vec2 low, high;
  bool Meets(const Box& o) const {
    return o.low.x < high.x && low.x < o.high.x && o.low.y < high.y && low.y < o.high.y;
  }
};

// The screen box of `rect` as laid out.
Box RectBox(const engine::UiRect& rect) {
  engine::Vec2 c[4];
  rect.ScreenCorners(c);
  Box box{c[0], c[0]};
  for (const engine::Vec2& p : c) {
    box.low = glm::min(box.low, p);
    box.high = glm::max(box.high, p);
  }
  return box;
}

// The screen box of the text a one-line centred label draws, turned with its rectangle.
Box TextBox(const engine::UiLabel& label) {
  const auto* rect = label.Owner().GetComponent<engine::UiRect>();
  engine::Vec2 c[4];
  rect->ScreenCorners(c);
  const engine::Vec2 centre = (c[0] + c[2]) * 0.5f;
  const engine::Vec2 across = (c[1] - c[0]) / rect->Size().x;  // screen pixels per unit, along x
  const engine::Vec2 up = (c[3] - c[0]) / rect->Size().y;
  const engine::Vec2 half = label.PreferredSize() * 0.5f;
  const engine::Vec2 reach = glm::abs(across) * half.x + glm::abs(up) * half.y;
  return {centre - reach, centre + reach};
}

class HudLayoutTest : public GameSceneFixture {
 protected:
  HudLayoutTest() {
    ui.SetReadsInput(false);
    runtime.AddSystem(&ui);
  }
  ~HudLayoutTest() override { runtime.RemoveSystem(&ui); }

  const engine::UiRect& Named(const char* name) const {
    return *engine::GameObject::FindByName(name)->GetComponent<engine::UiRect>();
  }
  const engine::UiLabel& LabelOf(const char* name) const {
    return *engine::GameObject::FindByName(name)->GetComponent<engine::UiLabel>();
  }

  engine::UiSystem ui;
};

TEST_F(HudLayoutTest, TheHudsPartsNeverCoverOneAnother) {
  for (const engine::Vec2 screen : {engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}}) {
    SCOPED_TRACE(screen.y);
    Restart();
    ui.SetScreenSize(screen);
    engine::Preferences::SetInt(BrawnManager::PlayTimesPPName, 1);  // the prompt speaks
    Play(0);
    Run(1.1);  // the shell's HUD is up
    Hud()->ShowScoreUpEffect(100);
    Hud()->ShowTutorialText();
    Hud()->ShowRetryText(::InputType::Keyboard);
    Run(0.6);
    ASSERT_NE(engine::GameObject::FindComponent<TimingPrompt>()->Shown(), TimingCue::None);
    const std::vector<std::pair<const char*, Box>> parts = {
        {"top bar", RectBox(Named("TopBar"))},
        {"stage name", TextBox(LabelOf("LevelName"))},
        {"clear score", TextBox(LabelOf("ClearScore"))},
        {"score-up effect", TextBox(*Hud()->_scoreUpEffect)},
        {"tutorial hint", RectBox(Named("TutorialHint"))},
        {"timing prompt", RectBox(Named("TimingPrompt"))},
        {"retry hint", RectBox(Named("RetryHint"))},
        {"jump button", RectBox(Named("JumpButton"))},
    };
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(parts[i].second.Meets(parts[j].second))
            << parts[i].first << " covers " << parts[j].first << ": " << parts[i].second.low.y
            << ".." << parts[i].second.high.y << " / " << parts[j].second.low.y << ".."
            << parts[j].second.high.y;
  }
}

}  // namespace
}  // namespace ingame_test
