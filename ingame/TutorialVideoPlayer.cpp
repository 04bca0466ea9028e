/*
 * Steps through a clip's frames by accumulated time and wraps at the end.
 */
#include "ingame/TutorialVideoPlayer.h"

#include "engine/core/Clock.h"

void TutorialVideoPlayer::Play() {
  // A null or empty clip never plays, so OnUpdate always has a frame to index.
  _playing = clip && !clip->frames.empty();
  _frameTime = 0;
  if (_playing) ShowFrame(0);
}

void TutorialVideoPlayer::OnUpdate() {
  if (!_playing) return;
  _frameTime += engine::Time::UnscaledDeltaTime();
  const auto count = static_cast<int>(clip->frames.size());
  // Leftover time carries over: 2.3 s with 1 s frames advances two frames and keeps 0.3 s.
  while (_frameTime >= clip->frames[_frame].seconds) {
    _frameTime -= clip->frames[_frame].seconds;
    ShowFrame((_frame + 1) % count);
  }
}

void TutorialVideoPlayer::ShowFrame(int index) {
  _frame = index;
  const TutorialClip::Frame& frame = clip->frames[index];
  for (size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i]) pictures[i]->SetActive(static_cast<int>(i) == frame.picture);
  if (caption) caption->SetText(frame.caption);
}
