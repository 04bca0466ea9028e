/*
 * Fills the template's result panel for a finished run and connects its ways onward. Init sets the
 * key prompts, title, scores and three check lines, decides whether the next button shows, and
 * then adds the click listeners and a per-frame key check. Retry and next both end in a reload of
 * the active scene; next first moves the saved stage order on by one. Each Init adds its listeners
 * and subscription again, so it is meant to run once per panel.
 */
#include "ingame/ResultPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/rx/Streams.h"
#include "engine/ui/UiColumn.h"
#include "engine/ui/UiRect.h"
#include "ingame/SceneReload.h"
#include "ingame/TemplateText.h"
#include "persistence/SaveDataManager.h"
#include "shell/ads/AdShow.h"

namespace {

void SetText(const engine::Ref<engine::UiLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowButton(const engine::Ref<engine::UiButton>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

}  // namespace

void ResultPanel::Init(int clearScore, int nowScore, int highScore, bool isClear,
                       bool isCheckPlayerPose, bool isCheckBossLoseBalanc, ::InputType inputType,
                       int orderId) {
  ChangeUI(inputType);
  // The same test as InGameUIVM::ShowsWinPanel. It decides only the title; the next button and the
  // key check follow isClear.
  const bool success = nowScore >= clearScore && isCheckPlayerPose && !isCheckBossLoseBalanc;
  SetText(_titleText, TemplateText::Get(success ? "result_success" : "result_fail"));
  ShowButton(_nextButton, isClear);
  SetText(_highScoreText, "High Score: " + std::to_string(highScore));
  SetText(_nowScoreText, "SCORE: " + std::to_string(nowScore));
  SetText(_clearScoreText, "Clear Score: " + std::to_string(clearScore));
  SetText(_postureCheckText,
          TemplateText::Get("result_posture") + (isCheckPlayerPose ? Passed : Failed));
  SetText(_enemyCheckText,
          TemplateText::Get("result_person") + (isCheckBossLoseBalanc ? Failed : Passed));
  SetText(_scoreCheckText,
          TemplateText::Get("result_score") + (nowScore < clearScore ? Failed : Passed));
  _isClear = isClear;
  // Has to come after the button was set from isClear, because it overrides that on the last stage
  // order.
  if (orderId == LastOrderId) ShowButton(_nextButton, false);
  // Reads whether the next button is active, so it must follow both changes above.
  FitNextRow();

  if (_retryButton) _retryButton->AddClickListener([] { RetryBtnOnClick(); });
  if (_nextButton)
    _nextButton->AddClickListener([] {
      AdShow::AdWin();
      NextStage();
    });
  // The filter reads _isClear anew on each frame, and AddTo ends the subscription together with
  // the panel's object.
  engine::Streams::EveryUpdate(&Owner())
      .Where([this](engine::Unit) {
        return _isClear && (engine::Input::GetButtonDown("joystick button 16") ||
                            engine::Input::GetKeyDown("Space"));
      })
      .Subscribe([] { NextStage(); })
      .AddTo(&Owner());
}

// Touch, Mouse and None match neither branch and keep the current sprites.
void ResultPanel::ChangeUI(::InputType type) {
  auto set = [](const engine::Ref<engine::UiImage>& image,
                const std::shared_ptr<const engine::UiSprite>& sprite) {
    if (image) image->sprite = sprite;
  };
  if (type == ::InputType::GamePad) {
    set(_retryImage, _gamePadY);
    set(_nextImage, _gamePadA);
    set(_skipImage, _gamePadX);
  } else if (type == ::InputType::Keyboard) {
    set(_retryImage, _keyboardR);
    set(_nextImage, _keyboardSpace);
    set(_skipImage, _keyboardN);
  }
}

void ResultPanel::FitNextRow() {
  if (!_nextButton || _buttonPitch <= 0) return;
  const bool closed = !_nextButton->Owner().ActiveSelf();
  const auto* row = _nextButton->Owner().GetComponent<engine::UiRect>();
  // Moves the row only when the button's state differs from the remembered one, so repeated calls
  // don't add up. With a pitch of 80, hiding the button closes the gap by 80, a second call does
  // nothing, and showing it again passes -80. The flag changes only if CloseRowGap succeeds, so a
  // failed move is tried again on the next call.
  if (closed != _nextRowClosed && row &&
      engine::CloseRowGap(*row, closed ? _buttonPitch : -_buttonPitch))
    _nextRowClosed = closed;
}

void ResultPanel::RetryBtnOnClick() {
  // The saved stage order is left alone, so the reloaded scene picks the same stage.
  ReloadActiveScene();
}

void ResultPanel::NextStage() {
  // The order must be saved before the reload, because the new scene chooses its stage from it:
  // order 4 becomes 5. Without a save manager the same stage loads again.
  if (SaveDataManager* progress = SaveDataManager::I())
    progress->UpdateStageOrder(progress->GetStageOrder() + 1);
  ReloadActiveScene();
}
