/*
 * Covers the screen with black while one scene replaces another. Create assembles the canvas,
 * alpha group and image on an inactive object and gives the manager both references before
 * activating it. TransitionScene starts a routine whose two tweens read the alpha from the group
 * and write it through SetAlpha, which keeps pointer blocking in step with visibility.
 */
#include "foundation/SceneTransitionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

SceneTransitionManager* SceneTransitionManager::Create() {
  engine::GameObject* object = engine::GameObject::Create("SceneTransitionManager");
  object->SetActive(false);  // wake once the overlay is in place
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->sortOrder = OverlaySortOrder;
  object->AddComponent<engine::UiRect>()->Stretch();
  auto* group = object->AddComponent<engine::AlphaGroup>();
  group->alpha = 0;
  engine::GameObject* overlay = engine::GameObject::Create("Fade", &object->GetTransform());
  overlay->AddComponent<engine::UiRect>()->Stretch();
  auto* image = overlay->AddComponent<engine::UiImage>();
  image->color = engine::Color(0, 0, 0, 1);
  image->acceptsPointer = false;
  auto* manager = object->AddComponent<SceneTransitionManager>();
  manager->_fadeCanvasGroup = group;
  manager->_fadeImage = image;
  object->SetActive(true);
  return manager;
}

void SceneTransitionManager::TransitionScene(const std::string& sceneName) {
  StartRoutine(Transition(sceneName));
}

bool SceneTransitionManager::FadeTo(const std::string& sceneName) {
  SceneTransitionManager* manager = I();
  if (manager) manager->TransitionScene(sceneName);
  return manager != nullptr;
}

void SceneTransitionManager::SetAlpha(float alpha) {
  if (!_fadeCanvasGroup) return;
  _fadeCanvasGroup->alpha = alpha;
  if (_fadeImage) _fadeImage->acceptsPointer = alpha > 0;
}

// The name is taken by value because the routine is still using it after the caller's string may
// be gone.
engine::Routine SceneTransitionManager::Transition(std::string sceneName) {
  auto alpha = [this] { return _fadeCanvasGroup ? _fadeCanvasGroup->alpha : 0.f; };
  auto setAlpha = [this](float a) { SetAlpha(a); };
  engine::Tween::Float(&Owner(), alpha, setAlpha, 1.f, FadeInSeconds);
  // The wait counts from the call, not from the end of the fade, so the screen stays fully black
  // for 0.25 s before loading starts.
  co_await engine::WaitSeconds{LoadAfterSeconds};
  std::shared_ptr<engine::SceneLoad> load = engine::SceneManager::LoadAsync(sceneName);
  // Without a load handle there is nothing to wait for, and the overlay fades straight out again.
  if (load) {
    engine::WaitUntil loaded{[load] { return load->isDone; }};
    co_await loaded;
  }
  engine::Tween::Float(&Owner(), alpha, setAlpha, 0.f, FadeOutSeconds);
}
