#pragma once
// The shell's HUD of a stage: the running score, the stage's name and clear score (written by
// the in-game layer through GetPanel<GamePanel>()), pause, restart (one brawn, then
// "LoadScene") and the touch jump button that drives the player. Shown without the pop-in.
#include <string>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "player/PlayerViewModel.h"
#include "shell/BasePanel.h"
#include "shell/panels/IInGameUI.h"
#include "shell/panels/TouchButton.h"

class GamePanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "GamePanel";
  static constexpr const char* PlayerObject = "Player";
  static constexpr float JumpFlagSeconds = 1.0f;

  engine::Ref<engine::UiButton> pauseBtn;
  engine::Ref<engine::UiButton> restartBtn;
  engine::Ref<TouchButton> jumpBtn;
  engine::Ref<engine::UiButton> jumpBtn1;
  engine::Ref<engine::UiLabel> NowScore;
  engine::Ref<engine::UiLabel> LevelName;
  engine::Ref<engine::UiLabel> ClearScore;
  IInGameUI* UI = nullptr;  // found on "Scripts" again every frame (the scene owns it)
  engine::Ref<PlayerViewModel> player;
  std::string Str = " ";
  bool JumpBool = false;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // Back during a stage opens the pause card.
  bool Back() override;
  void Jummmmmp() { JumpBool = false; }
  const char* Name() const override { return PanelName; }

 protected:
  void OnUpdate() override;

 private:
  void RefreshScore();
};
