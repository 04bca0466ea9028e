#pragma once
// The view-model of the in-game HUD: the running score, the stage's clear score and name, a
// score-up effect, the fading tutorial and retry hints, and the end of a run: it fills the
// template's result panel and opens the shell's win or lose panel. Its scene object is named
// "Scripts", where the shell's panels find it (IInGameUI).
//
// Init(model) writes the clear score and the stage name into the HUD and into the shell's
// game panel (created hidden when the game scene has not shown it yet); it makes no
// subscriptions. Every other operation is called by the in-game scene controller.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSprite.h"
#include "foundation/VM.h"
#include "ingame/InGameUIModel.h"
#include "ingame/InputType.h"
#include "player/RunVerdict.h"
#include "shell/panels/IInGameUI.h"

class ClearPanel;
class ShowMeSearch;
class TimingPrompt;
class ResultPanel;
class TutorialPanel;

class InGameUIVM : public Shared::MVVM::VM<InGameUIModel>, public IInGameUI {
 public:
  static constexpr const char* ScoreUpFormat = "{0}+{1}";
  static constexpr float ScoreUpTiltDegrees = 12;    // where a restarted effect starts
  static constexpr float ScoreUpEndDegrees = 380;    // more than a full turn
  static constexpr float ScoreUpTurnSeconds = 0.2f;  // turn and grow, ease-out-cubic
  static constexpr float ScoreUpHoldSeconds = 3;     // then shown, then hidden
  static constexpr float HintFadeSeconds = 0.5f;     // tutorial and retry hints fade in

  // Scene references, assigned where the scene is built.
  // Plays a clearing run of this stage for the lose card; empty when there is none.
  std::function<void()> showMe;
  bool CanShowMe() const override { return static_cast<bool>(showMe); }
  void ShowMe() override {
    if (showMe) showMe();
  }
  // The bot's search behind showMe when the stage has no run to show; null otherwise.
  engine::Ref<ShowMeSearch> showMeSearch;
  std::string ShowMeNote() const override;
  bool ShowMeReady() const override;
  void CancelShowMe() override;

  engine::Ref<engine::UiLabel> _scoreText;
  engine::Ref<engine::UiLabel> _clearScoreText;
  engine::Ref<engine::UiLabel> _stageNameText;
  engine::Ref<engine::UiLabel> _scoreUpEffect;
  engine::Ref<engine::GameObject> _stageUI;  // hidden when the result shows
  engine::Ref<engine::UiRect> _root;
  engine::Ref<engine::AlphaGroup> _retryText;
  engine::Ref<engine::UiImage> _retryImage;
  std::shared_ptr<const engine::UiSprite> _keyboardR;
  engine::Ref<engine::AlphaGroup> _tutorialTextCanvasGroup;
  engine::Ref<engine::UiLabel> _tutorialText;
  engine::Ref<ResultPanel> _resultPanel;
  engine::Ref<ClearPanel> _clearPanel;
  engine::Ref<TutorialPanel> _tutorialPanel;
  engine::Ref<TimingPrompt> _timingPrompt;  // the first stages' timing prompts
  // How the run went, set by the scene controller before the result shows; the lose card's
  // advice.
  RunVerdict _runVerdict = RunVerdict::Running;

  // The last score shown by UpdateScore and the stage's clear score (points), read by the
  // shell's game, win and lose panels.
  int Score = 0;
  int CleraScore = 0;
  int GetScore() const override { return Score; }
  int GetClearScore() const override { return CleraScore; }
  // The stored best score given to the last ShowResultPanel, and whether the stage has a boss
  // (set by the scene controller once the stage is built).
  int BestScore = 0;
  bool HasBoss = false;
  int GetBestScore() const override { return BestScore; }
  bool StageHasBoss() const override { return HasBoss; }

  void Init(std::shared_ptr<InGameUIModel> prop) override;
  void UpdateScore(int score);
  void ShowScoreUpEffect(int score);
  void ShowTutorialText();
  void ShowRetryText(::InputType type);
  // No tutorial is shown here and the callback is not invoked (the shell's first-play
  // tutorial runs on its own).
  void ShowTutorial(std::function<void()> onTutorialClose);
  void HideStageUI();

  // The end of a run: fills and arms the result panel with all eight values, opens the
  // shell's win panel when the run cleared (score >= clear score, pose held, no boss fall)
  // and the lose panel otherwise (its pose and boss flags set first), then hides the HUD.
  // A run that reached the goal (`reachedGoal`) cleared whatever its score and pose.
  void ShowResultPanel(int clearScore, int nowScore, int highScore, bool isClear,
                       bool isCheckPlayerPose, bool isCheckBossLoseBalance, ::InputType inputType,
                       int orderId, bool reachedGoal = false);
  void ShowClearPanel();

  // Whether a run with these values opens the win panel.
  static bool ShowsWinPanel(int clearScore, int nowScore, bool isCheckPlayerPose,
                            bool isCheckBossLoseBalance);
  // The shell panel that ShowResultPanel opened ("WinPanel", "LostPanel"), empty before.
  const std::string& ResultPanelShown() const { return _resultPanelShown; }
  // The shell game panel's clear-score text for a clear score.
  static std::string GamePanelClearScoreText(int clearScore);

  const char* TypeName() const override { return "InGameUIVM"; }

 private:
  engine::Sequence _rotateSequence;
  std::string _resultPanelShown;
};
