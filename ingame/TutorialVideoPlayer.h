#pragma once
// Plays a TutorialClip in a loop on real time (it runs while the game is paused): the frame's
// picture is the only one shown and its caption is written into the label.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLabel.h"
#include "ingame/TutorialClip.h"

class TutorialVideoPlayer : public engine::Behaviour {
 public:
  // Scene references, assigned where the scene is built.
  std::vector<engine::Ref<engine::GameObject>> pictures;
  engine::Ref<engine::UiLabel> caption;

  std::shared_ptr<const TutorialClip> clip;
  // Starts `clip` from its first frame.
  void Play();
  void Stop() { _playing = false; }
  bool IsPlaying() const { return _playing; }
  int FrameIndex() const { return _frame; }

  const char* TypeName() const override { return "TutorialVideoPlayer"; }

 protected:
  void OnUpdate() override;

 private:
  void ShowFrame(int index);

  bool _playing = false;
  int _frame = 0;
  float _frameTime = 0;  // s into the current frame
};
