#pragma once
// The template's result card of a run: title, the run's score, the clear score and the high
// score, three checks (pose held, boss standing, score reached), retry and next with their key
// prompts. Init fills and arms it (it does not show it; whether it is visible beside the
// shell's win or lose panel is the scene's choice).
//
// Next (the button, or Space / pad button 16 while the panel is active and the run cleared)
// writes stage order + 1 and reloads the scene; the progress store ignores orders above 41, so
// at the last order the same stage is played again. Each Init adds its listeners again.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "ingame/InputType.h"

class ResultPanel : public engine::Behaviour {
 public:
  static constexpr int LastOrderId = 41;
  static constexpr const char* Passed = "○";
  static constexpr const char* Failed = "×";

  // Scene references, assigned where the scene is built.
  engine::Ref<engine::UiButton> _retryButton, _nextButton;
  engine::Ref<engine::UiLabel> _clearScoreText, _nowScoreText, _titleText, _highScoreText;
  engine::Ref<engine::UiLabel> _postureCheckText, _enemyCheckText, _scoreCheckText;
  engine::Ref<engine::UiImage> _retryImage, _nextImage, _skipImage;
  std::shared_ptr<const engine::UiSprite> _keyboardR, _keyboardSpace, _keyboardN;
  std::shared_ptr<const engine::UiSprite> _gamePadY, _gamePadA, _gamePadX;
  // Canvas units from the next button's row to the retry button's: while next is hidden the
  // card closes up by this much, so retry sits right under the checks.
  float _buttonPitch = 0;

  void Init(int clearScore, int nowScore, int highScore, bool isClear, bool isCheckPlayerPose,
            bool isCheckBossLoseBalanc, ::InputType inputType, int orderId);
  // GamePad: Y, A, X prompts; Keyboard: R, Space, N; any other type keeps the scene's.
  void ChangeUI(::InputType type);
  // Reloads the active scene by its name.
  static void RetryBtnOnClick();
  bool IsClear() const { return _isClear; }

  const char* TypeName() const override { return "ResultPanel"; }

 private:
  // Stage order + 1 (stored only up to 41), then the scene again.
  static void NextStage();
  // Closes the card up around the hidden next button, or opens it again once it shows.
  void FitNextRow();

  bool _isClear = false;
  bool _nextRowClosed = false;
};
