#pragma once
// Base of every shell panel: a scene script on the panel's root object whose first child is the
// content. Its alpha group dims the screen (panelCanvasGroup), the content's alpha group fades
// the card (canvasGroup), and formTransForm is the content box that pops in, slides out and is
// inset by the host's safe size.
//
// Life: waking finds (or adds) both alpha groups and asks the host for the channel
// configuration, whose safeSize insets formTransForm; the start hook runs Init() once, then
// the button pop-in. ShowPanel() fades in (unscaled time, so it plays while the game is
// paused); HidePanel(cellBack) fades out and runs cellBack once the fade ends (scaled time).
// A panel that fades out takes no more pointer: clicks pass to what is below and its controls
// do nothing. Showing it again through the manager while it fades out cancels the hide: the
// fade stops, the pending callback (the manager's destroy) is dropped and the panel is whole
// again before its own ShowPanel runs, whatever that does.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSelectable.h"
#include "foundation/GameTimeScale.h"

class BasePanel : public engine::Behaviour {
 public:
  // Set in the panel asset.
  bool OpenButtnAnime = false;
  float fadeTime = 1.0f;  // seconds of the button pop-in
  engine::Ref<engine::UiRect> rectTransform;
  engine::Ref<engine::UiRect> formTransForm;
  bool IsPortrait = true;
  std::vector<engine::Ref<engine::GameObject>> buttons;
  // Keyboard and game-pad selection (NavigationFocus): whether the panel takes it when it is
  // on top (the in-game HUD does not: Space and Return play the stage), and the control
  // selected first (the first usable control of the panel when not set).
  bool TakesNavigation = true;
  engine::Ref<engine::UiSelectable> firstSelection;

  // Found on waking.
  engine::Ref<engine::AlphaGroup> canvasGroup;
  engine::Ref<engine::AlphaGroup> panelCanvasGroup;
  int hight = 0;  // last safe size applied in portrait (canvas units)
  int width = 0;  // last safe size applied in landscape
  std::function<void()> hideCellBack;

  // Pop-in of the content box: scale steps and their seconds.
  static constexpr float FadeInSeconds = 0.3f;
  static constexpr float PopScales[3] = {1.5f, 0.8f, 1.0f};
  static constexpr float PopSeconds[3] = {0.1f, 0.12f, 0.1f};
  static constexpr float SlideOutY = -1100;  // canvas units
  static constexpr float SlideOutSeconds = 0.5f;
  static constexpr float ShrinkSeconds = 0.3f;
  static constexpr float FadeOutSeconds = 0.5f;

  // Wires the panel's buttons and texts; runs once, when the panel starts.
  virtual void Init() = 0;
  virtual void ShowPanel();
  virtual void HidePanel(std::function<void()> cellBack);
  // The back key reached this panel, the topmost shown one (UIManager::Back). Answers whether
  // it used it; the default closes the panel through the manager, as a dialog's close does.
  virtual bool Back();

  void PanelFadeIn();
  void PanelFadeOut();
  // Stops a running fade-out and drops its pending callback; the panel's alpha, position,
  // scale and pointer come back as they were before the hide. Nothing when it is not hiding.
  void CancelHide();
  // Whether a fade-out runs (the panel is on its way out).
  bool IsHiding() const { return hiding_; }

  // The class name the manager registers the panel under; "UI/" + it is its asset.
  virtual const char* Name() const = 0;
  const char* TypeName() const override { return Name(); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void ButtonsAnime();
  // Stops game time while this panel shows (GameTimeScale): the hold is let go when the panel
  // hides or goes. Taking it again while held keeps one hold.
  void HoldGameTime();
  // Whether a stage is the active scene (a dialog opened there stops the game).
  static bool InStage();

 public:
  // Plays the clip at `sound` through the shell's sound player, when there is one.
  static void PlaySound(const char* sound);
  // Plays "Sounds/Button" (after a button's action).
  static void PlayButtonSound();
  // Runs `action` on clicks of `button`, then the button sound.
  static void OnClick(engine::Ref<engine::UiButton> button, std::function<void()> action);

 private:
  void StopFades();
  std::vector<engine::Tween> fades_;
  GameTimeScale::Hold timeHold_;
  bool hiding_ = false;
  // The pointer settings of panelCanvasGroup, taken away while the panel fades out.
  void TakePointer(bool takes);
};
