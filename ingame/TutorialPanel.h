#pragma once
// The template's tutorial film: a title, the film in the template language and a close
// button. Show(onClose) arms three ways to close, each hiding the panel and then calling
// onClose: the button, "Submit" or Space (checked every frame while the panel is active). Each
// Show arms them again; Space and "Submit" in one frame close it twice. The game itself never
// opens it.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "ingame/TutorialClip.h"
#include "ingame/TutorialVideoPlayer.h"

class TutorialPanel : public engine::Behaviour {
 public:
  // Scene references, assigned where the scene is built.
  engine::Ref<engine::UiButton> _closeButton;
  engine::Ref<TutorialVideoPlayer> _videoPlayer;
  std::shared_ptr<const TutorialClip> _videoJPClip, _videoENClip;
  engine::Ref<engine::UiLabel> _title;
  engine::Ref<engine::UiImage> _skipImage;
  std::shared_ptr<const engine::UiSprite> _skipGamePadIcon;

  void Show(std::function<void()> onClose);

  const char* TypeName() const override { return "TutorialPanel"; }

 private:
  void Hide();
};
