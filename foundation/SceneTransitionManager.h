#pragma once
// The fade-to-black between the template screens: a full-screen black overlay fades in, the
// next scene loads behind it, and the overlay fades out again. The overlay lives on the
// manager's own object (a persistent scene singleton), so it outlives the scene change.
//
// Timeline of TransitionScene(name), on scaled game time (a time scale of 0 holds it before
// the load): 0 .. 0.25 s the overlay's alpha goes 0 -> 1; at 0.5 s the asynchronous load of
// `name` starts; once it has loaded, the alpha goes back to 0 over 0.1 s. While the overlay is
// not clear it catches the pointer, so nothing behind it is clicked mid-fade. A second call
// during a transition runs its own routine and loads its own scene, as the first does.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiImage.h"
#include "foundation/SceneSingleton.h"

class SceneTransitionManager : public SceneSingleton<SceneTransitionManager> {
 public:
  static constexpr float FadeInSeconds = 0.25f;    // alpha 0 -> 1
  static constexpr float LoadAfterSeconds = 0.5f;  // from the call to the start of the load
  static constexpr float FadeOutSeconds = 0.1f;    // alpha 1 -> 0 once the scene has loaded
  static constexpr int OverlaySortOrder = 1000;    // above every other canvas

  // Builds the manager's object: a canvas above every other one holding the black overlay,
  // clear. Returns the manager (a later copy removes itself when it wakes, as every
  // persistent manager does, so a scene may always create one).
  static SceneTransitionManager* Create();

  // Starts the transition routine and returns at once.
  void TransitionScene(const std::string& sceneName);
  // TransitionScene on the running manager; false, and nothing done, when none runs.
  static bool FadeTo(const std::string& sceneName);

  // The overlay's alpha group (0 clear, 1 covered) and its black image, set by Create.
  engine::Ref<engine::AlphaGroup> _fadeCanvasGroup;
  engine::Ref<engine::UiImage> _fadeImage;

  const char* TypeName() const override { return "SceneTransitionManager"; }

 private:
  engine::Routine Transition(std::string sceneName);
  void SetAlpha(float alpha);
};
