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
// Showing a panel again while it fades out stops that fade, so it is not hidden after all.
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

  void PanelFadeIn();
  void PanelFadeOut();
  // Between the start of a fade-out and the next fade-in.
  bool IsHiding() const { return hiding_; }

  // The class name the manager registers the panel under; "UI/" + it is its asset.
  virtual const char* Name() const = 0;
  const char* TypeName() const override { return Name(); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void ButtonsAnime();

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
  bool hiding_ = false;
};
