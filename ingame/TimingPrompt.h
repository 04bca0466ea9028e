#pragma once
// The prompts that teach the jump's timing on the first stages: each comes at the moment of
// its action, read from the character's state every frame (never from a timer): hold to squat
// while standing, let go to jump once the squat is deep, hold to tuck as the body rises, let
// go to open up as the body comes round (and keep holding while it turns over). A prompt stays at
// least MinShowSeconds, so it can be read, unless the next one takes its place; the texts are in
// the shell language. One teaching voice at a time: while the first-play tutorial's pages are
// up (they teach the same four steps in the same place) the prompt stands aside at once, and it
// speaks again when the tutorial has gone.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiLabel.h"

class PlayerViewModel;

enum class TimingCue { None, HoldToSquat, LetGoToJump, HoldToTuck, KeepTucked, LetGoToOpen };

class TimingPrompt : public engine::Behaviour {
 public:
  // Knee bend (degrees, of the squat's -80) from which the squat counts as deep.
  static constexpr float DeepSquatKnee = -60;
  // Degrees turned backward since the jump from which the body is coming round.
  static constexpr float ComingRoundDegrees = 120;
  static constexpr float MinShowSeconds = 0.9f;
  static constexpr float FadeSeconds = 0.15f;

  // Scene references, assigned where the HUD is built.
  engine::Ref<engine::UiLabel> label;
  engine::Ref<engine::AlphaGroup> group;

  // Starts prompting for `player`; null stops.
  void Follow(PlayerViewModel* player);
  TimingCue Shown() const { return shown_; }

  // The prompt that the character's state asks for now.
  static TimingCue CueFor(const PlayerViewModel& player);
  // The cue's text in the shell language ("" for None).
  static std::string Text(TimingCue cue);
  // Whether the first-play tutorial is on screen, so the prompt stands aside.
  static bool TutorialShowing();

  const char* TypeName() const override { return "TimingPrompt"; }

 protected:
  void OnUpdate() override;

 private:
  engine::Ref<PlayerViewModel> player_;
  TimingCue shown_ = TimingCue::None;
  float shownFor_ = 0;  // s the current cue has been shown
};
