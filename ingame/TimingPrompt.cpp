/*
 * Shows the cue that fits the character's current state and fades it in and out. Each frame
 * OnUpdate asks CueFor for the wanted cue, decides whether it may replace the one shown, and moves
 * the group's alpha towards visible or hidden. CueFor keeps no state of its own; the minimum
 * showing time lives in shown_ and shownFor_, which Follow resets.
 */
#include "ingame/TimingPrompt.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "player/PlayerViewModel.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/NewTutorialPanel.h"

void TimingPrompt::Follow(PlayerViewModel* player) {
  player_.Reset(player);
  shown_ = TimingCue::None;
  shownFor_ = 0;
  // Hidden at once, because with a null player OnUpdate returns before it reaches the fade.
  if (group) group->alpha = 0;
}

TimingCue TimingPrompt::CueFor(const PlayerViewModel& p) {
  const PlayerModel* model = p.GetModel().get();
  if (!model || !model->IsReady().Value() || model->IsStop().Value() || model->IsFinish().Value())
    return TimingCue::None;
  if (!p.IsJumping()) {
    if (!p.IsSquatting()) return TimingCue::HoldToSquat;
    // The angle grows more negative as the knee bends: -45 still asks to hold, -65 asks to let go.
    // A missing leg counts as not deep.
    const bool deep = p.downLeg_R && p.downLeg_R->Angle() <= DeepSquatKnee;
    return deep ? TimingCue::LetGoToJump : TimingCue::HoldToSquat;
  }
  if (p.HasLanded()) return TimingCue::None;
  // The order matters: landing rules out every air cue, and the turn is judged only after a tuck.
  // At 90 degrees the cue is KeepTucked, at 130 LetGoToOpen; once the spin is over there is none.
  if (!p.HasTucked()) return TimingCue::HoldToTuck;
  if (p.IsSpinning())
    return p.Flight().TurnAtTouchdown() >= ComingRoundDegrees ? TimingCue::LetGoToOpen
                                                              : TimingCue::KeepTucked;
  return TimingCue::None;
}

std::string TimingPrompt::Text(TimingCue cue) {
  switch (cue) {
    case TimingCue::None:
      return "";
    case TimingCue::HoldToSquat:
      return AdShow::AdFanYi("按住：下蹲", "Hold to squat");
    case TimingCue::LetGoToJump:
      return AdShow::AdFanYi("蹲稳了，松开：起跳", "Squat deep: let go to jump");
    case TimingCue::HoldToTuck:
      return AdShow::AdFanYi("上升中，按住：抱膝翻转", "Rising: hold to tuck");
    case TimingCue::KeepTucked:
      return AdShow::AdFanYi("抱紧，继续按住", "Tucked: keep holding");
    case TimingCue::LetGoToOpen:
      return AdShow::AdFanYi("转回来了，松开：展开落地", "Coming round: let go to open up");
  }
  return "";
}

bool TimingPrompt::TutorialShowing() {
  const BasePanel* tutorial = UIManager::Instance().Find(NewTutorialPanel::PanelName);
  return tutorial && tutorial->Owner().ActiveInHierarchy();
}

void TimingPrompt::OnUpdate() {
  const PlayerViewModel* player = player_.Get();
  if (!player) return;
  // Unscaled time keeps the fade and the minimum showing time independent of the game's time
  // scale.
  const float dt = engine::Time::UnscaledDeltaTime();
  shownFor_ += dt;
  const bool aside = TutorialShowing();
  const TimingCue wanted = aside ? TimingCue::None : CueFor(*player);
  // A new prompt takes over at once; the last one stays until it has been readable, unless
  // the tutorial speaks.
  if (wanted != shown_ && (aside || wanted != TimingCue::None || shownFor_ >= MinShowSeconds)) {
    shown_ = wanted;
    shownFor_ = 0;
    // For None the old words stay in the label, so they fade out instead of vanishing.
    if (wanted != TimingCue::None && label) label->SetText(Text(wanted));
  }
  if (group) {
    const float target = shown_ == TimingCue::None ? 0.f : 1.f;
    const float stepBy = FadeSeconds > 0 ? dt / FadeSeconds : 1.f;
    // The clamp stops at the target without overshooting: at 0.03 s a frame the step is 0.2, so a
    // full fade takes about five frames.
    group->alpha += std::clamp(target - group->alpha, -stepBy, stepBy);
  }
}
