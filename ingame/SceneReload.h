#pragma once
// Plays the active scene again: a retry, or the next stage order once it has been written.
// The load happens at the end of the frame.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiButton.h"

inline void ReloadActiveScene() {
  engine::SceneManager::Load(engine::SceneManager::ActiveScene().Name());
}

// A click of `button` plays the scene again and then closes `popup`.
inline void ReloadOnClick(const engine::Ref<engine::UiButton>& button, engine::GameObject* popup) {
  if (!button) return;
  engine::Ref<engine::GameObject> target = popup;
  button->AddClickListener([target] {
    ReloadActiveScene();
    if (target) target->SetActive(false);
  });
}
