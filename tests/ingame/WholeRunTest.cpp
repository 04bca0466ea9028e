// Whole runs of the game scene with the real character on the flip sandbox stage, played by a
// scripted input at 60 frames per second, deterministic: the end of the run, its counters and
// the shell panel that shows it, for scores around the clear score.
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "content/stages/FlipTrial.h"
#include "engine/input/ScriptedInput.h"
#include "ingame/ResultPanel.h"
#include "ingame/TemplateText.h"
#include "shell/panels/LostPanel.h"
#include "tests/ingame/GameSceneFixture.h"

namespace ingame_test {
namespace {

// The shipped backflip opened 0.45 s late: the tuck held to the ground, it lands on its back
// and fails the pose check.
FlipTiming LateOpening() {
  FlipTiming t;
  t.openAt += 0.45;
  return t;
}

struct RunCase {
  const char* what;
  bool lateOpening;
  int clearOffset;  // the clear score minus the shipped run's truncated score
  InGameState state;
  const char* panel;
};

class WholeRunTest : public GameSceneFixture, public ::testing::WithParamInterface<RunCase> {
 protected:
  // The shipped timing's score on the sandbox, played the same way without the scene.
  static void SetUpTestSuite() {
    engine::Log::SetConsoleEnabled(false);
    shippedScore = static_cast<int>(std::trunc(RunFlipTrial(FlipTiming{}).score));
    engine::Log::SetConsoleEnabled(true);
  }
  static inline int shippedScore = 0;

  void PlayTiming(const FlipTiming& timing, int order) {
    frameSeconds = 1.0 / 60;
    auto script = std::make_unique<engine::ScriptedInput>();
    std::string error;
    ASSERT_TRUE(script->LoadText(timing.Script(), "timing", error)) << error;
    input.SetScript(std::move(script));
    Play(order);
  }
  bool Ended() {
    const InGameState s = Model().State().Value();
    return s == InGameState::Clear || s == InGameState::Fail;
  }
};

TEST_P(WholeRunTest, TheEndOfTheRunTheCountersAndTheShellPanelAgree) {
  const RunCase& c = GetParam();
  ASSERT_GT(shippedScore, 100);
  clearScores[2] = shippedScore + c.clearOffset;
  PlayTiming(c.lateOpening ? LateOpening() : FlipTiming{}, 2);
  ASSERT_TRUE(RunUntil([this] { return Ended(); }, 12)) << "the run ends";
  if (!c.lateOpening) {
    EXPECT_EQ(static_cast<int>(Model().Player()->Score().Value()), shippedScore);
  }
  EXPECT_EQ(Model().State().Value(), c.state);
  const bool cleared = c.state == InGameState::Clear;
  const SaveData file = FileRecord();
  EXPECT_EQ(file.SuccessCount, cleared ? 1 : 0);
  EXPECT_EQ(file.FailCount, cleared ? 0 : 1);
  EXPECT_EQ(Model().GetHighScore(), cleared ? shippedScore : 0);
  EXPECT_TRUE(Showing(c.panel));
  EXPECT_EQ(Hud()->ResultPanelShown(), c.panel);
  EXPECT_FALSE(Hud()->_stageUI->ActiveSelf()) << "the HUD group hides under the result";
  // The result card, filled although the game scene keeps it out of sight, says the same.
  const std::string title = Hud()->_resultPanel->_titleText->Text();
  EXPECT_EQ(title, TemplateText::Get(cleared ? "result_success" : "result_fail"));
  if (std::string(c.panel) == "LostPanel") {
    auto* lost = dynamic_cast<LostPanel*>(UIManager::Instance().Find("LostPanel"));
    EXPECT_EQ(lost->firstBool, !c.lateOpening);
    EXPECT_FALSE(lost->secondBool);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheClearScore, WholeRunTest,
    ::testing::Values(RunCase{"well above", false, -60, InGameState::Clear, "WinPanel"},
                      RunCase{"exactly the clear score", false, 0, InGameState::Clear, "WinPanel"},
                      RunCase{"one point short", false, 1, InGameState::Fail, "LostPanel"},
                      RunCase{"the pose did not hold", true, -60, InGameState::Fail, "LostPanel"}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace ingame_test
