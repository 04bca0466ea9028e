/*
 * Writes the numbers and names of a run into the HUD's labels, and at its end passes the outcome
 * to the result panel and to the shell's win or lose panel. Init comes first, since it stores the
 * model and fills CleraScore. UpdateScore then keeps Score current and ShowResultPanel sets
 * BestScore; the shell's panels read these three through IInGameUI. Scene references are tested
 * before use, so an unset label only loses its own text.
 */
#include "ingame/InGameUIVM.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/AlphaFade.h"
#include "ingame/ClearPanel.h"
#include "ingame/ResultPanel.h"
#include "ingame/ShowMeSearch.h"
#include "ingame/TemplateText.h"
#include "masterdata/NewLanguageManager.h"
#include "shell/UIManager.h"
#include "shell/panels/GamePanel.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/WinPanel.h"

void InGameUIVM::Init(std::shared_ptr<InGameUIModel> prop) {
  VM::Init(std::move(prop));
  // prop has been moved from by now, so the model is read through _prop from here on.
  if (_clearScoreText) _clearScoreText->SetText("Clear: " + std::to_string(_prop->ClearScore()));
  if (_stageNameText) _stageNameText->SetText(_prop->StageName());
  CleraScore = _prop->ClearScore();
  if (GamePanel* game = UIManager::Instance().GetPanel<GamePanel>()) {
    if (game->LevelName) game->LevelName->SetText(_prop->StageName());
    if (game->ClearScore) game->ClearScore->SetText(GamePanelClearScoreText(_prop->ClearScore()));
  }
}

// A clear score of 1200 gives "目标分数: 1200" in Chinese and "Clear: 1200" in every other language.
std::string InGameUIVM::GamePanelClearScoreText(int clearScore) {
  const bool chinese = NewLanguageManager::mLanguage == Language::Chinese;
  return (chinese ? "目标分数: " : "Clear: ") + std::to_string(clearScore);
}

void InGameUIVM::UpdateScore(int score) {
  if (_scoreText) _scoreText->SetText(std::to_string(score));
  // Stored even when there is no label, because the panels read Score and not the text.
  Score = score;
}

void InGameUIVM::ShowScoreUpEffect(int score) {
  if (!_scoreUpEffect) return;
  // With a score of 50, "{0}+{1}" becomes the ingame_point text followed by "+50".
  std::string text = ScoreUpFormat;
  text.replace(text.find("{0}"), 3, TemplateText::Get("ingame_point"));
  text.replace(text.find("{1}"), 3, std::to_string(score));
  _scoreUpEffect->SetText(text);
  engine::Transform* label = &_scoreUpEffect->OwnerTransform();
  // Killing a sequence that is still running also drops its pending hide, which would otherwise
  // switch the label off in the middle of the new effect. Tilt 12 and scale 0 let the label turn
  // and grow again.
  if (_rotateSequence.IsActive()) {
    _rotateSequence.Kill();
    label->SetLocalEulerAngles({0, 0, ScoreUpTiltDegrees});
    label->SetLocalScale(engine::Vec3{0});
  }
  label->Owner().SetActive(true);
  engine::GameObject* labelObject = &label->Owner();
  _rotateSequence = engine::Sequence::Create(labelObject);
  // The turn and the growth share the first 0.2 seconds and the hold adds 3, so the label is
  // hidden about 3.2 seconds after the start. An end angle of 380 looks like a tilt of 20.
  _rotateSequence
      .Append(engine::TransformTweens::RotateLocalTo(label, {0, 0, ScoreUpEndDegrees},
                                                     ScoreUpTurnSeconds,
                                                     engine::RotateMode::EulerAngles)
                  .SetEasing(engine::Easing::OutCubic))
      .Join(engine::TransformTweens::ScaleTo(label, 1.f, ScoreUpTurnSeconds)
                .SetEasing(engine::Easing::OutCubic))
      .AppendWait(ScoreUpHoldSeconds)
      .AppendCall([labelObject] { labelObject->SetActive(false); });
}

void InGameUIVM::ShowTutorialText() {
  if (_tutorialText) _tutorialText->SetText(TemplateText::Get("tutorial_stop"));
  if (_tutorialTextCanvasGroup) FadeAlpha(_tutorialTextCanvasGroup.Get(), 1.f, HintFadeSeconds);
}

void InGameUIVM::ShowRetryText(::InputType type) {
  // Other input types leave the image with the sprite it already has.
  if (type == ::InputType::Keyboard && _retryImage) _retryImage->sprite = _keyboardR;
  if (_retryText) FadeAlpha(_retryText.Get(), 1.f, HintFadeSeconds);
}

void InGameUIVM::ShowTutorial(std::function<void()>) {}

void InGameUIVM::HideStageUI() {
  if (_stageUI) _stageUI->SetActive(false);
}

// With a clear score of 100, a score of 100 and the pose held give true; 99 points, a lost pose or
// a boss fall each give false.
bool InGameUIVM::ShowsWinPanel(int clearScore, int nowScore, bool isCheckPlayerPose,
                               bool isCheckBossLoseBalance) {
  // The same rule as the clear itself (a score equal to the clear score clears), so the
  // panel, the result title and the counters always agree.
  return nowScore >= clearScore && isCheckPlayerPose && !isCheckBossLoseBalance;
}

void InGameUIVM::ShowResultPanel(int clearScore, int nowScore, int highScore, bool isClear,
                                 bool isCheckPlayerPose, bool isCheckBossLoseBalance,
                                 ::InputType inputType, int orderId, bool reachedGoal) {
  BestScore = highScore;
  if (_resultPanel)
    _resultPanel->Init(clearScore, nowScore, highScore, isClear, isCheckPlayerPose,
                       isCheckBossLoseBalance, inputType, orderId);
  UIManager& panels = UIManager::Instance();
  // Reaching the goal is tested first and overrides score, pose and boss fall alike.
  if (reachedGoal ||
      ShowsWinPanel(clearScore, nowScore, isCheckPlayerPose, isCheckBossLoseBalance)) {
    if (panels.ShowPanel<WinPanel>()) _resultPanelShown = WinPanel::PanelName;
  } else {
    // The lose panel is fetched and given its flags and verdict before it is shown, so that they
    // are in place when it opens.
    if (LostPanel* lost = panels.GetPanel<LostPanel>()) {
      lost->firstBool = isCheckPlayerPose;
      lost->secondBool = isCheckBossLoseBalance;
      lost->verdict = _runVerdict;
    }
    if (panels.ShowPanel<LostPanel>()) _resultPanelShown = LostPanel::PanelName;
  }
  HideStageUI();
}

void InGameUIVM::ShowClearPanel() {
  if (_clearPanel) _clearPanel->Show();
}

std::string InGameUIVM::ShowMeNote() const {
  return showMeSearch ? showMeSearch->Note() : std::string();
}

bool InGameUIVM::ShowMeReady() const {
  // Without a search there is nothing to wait for; with one, an empty note means ready.
  return !showMeSearch || showMeSearch->Note().empty();
}

void InGameUIVM::CancelShowMe() {
  if (showMeSearch) showMeSearch->Cancel();
}
