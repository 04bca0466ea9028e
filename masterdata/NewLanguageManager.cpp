#include "masterdata/NewLanguageManager.h"

#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "masterdata/DeviceLanguage.h"
#include "masterdata/LanguageImageComponent.h"
#include "masterdata/LanguageTextComponent.h"

namespace {

// T can be any component type with a ChangLanguage(Language) method.
template <class T>
void TellEvery(Language language) {
  // Copied: a component's label change must not disturb the walk over live objects.
  const std::vector<engine::GameObject*> objects = engine::Runtime::Get().Objects();
  for (engine::GameObject* object : objects) {
    for (T* component : object->GetComponents<T>()) component->ChangLanguage(language);
  }
}

}  // namespace

void NewLanguageManager::OnWake() {
  // A duplicate leaves before it sets claimed_ or adds a listener, so it has nothing to undo.
  if (isLoad) {
    engine::GameObject::Destroy(&Owner());
    return;
  }
  isLoad = true;
  claimed_ = true;
  engine::SceneManager::KeepAcrossLoads(&Owner());
  mLanguage = DeviceLanguage::ForProcess();
  loadedListener_ =
      engine::SceneManager::AddLoadedListener([this](engine::Scene& scene) { loadedEve(scene); });
}

void NewLanguageManager::OnDestroy() {
  // Without this test a dying duplicate would clear isLoad while the real manager still lives, and
  // the next one to wake would claim it too.
  if (!claimed_) return;
  engine::SceneManager::RemoveLoadedListener(loadedListener_);
  // The process may get a new manager (a test, or a torn-down persistent scene).
  isLoad = false;
}

void NewLanguageManager::loadedEve(engine::Scene&) {
  ChangLanguge();
}

void NewLanguageManager::ChangLanguge() {
  engine::Log::Info(std::string(LanguageName(mLanguage)) + "=======================");
  TellEvery<LanguageImageComponent>(mLanguage);
  TellEvery<LanguageTextComponent>(mLanguage);
}

void NewLanguageManager::OnUpdate() {
#ifndef NDEBUG
  // A debug build's reset of every stored preference takes Shift with R: R alone is the
  // stage's retry, and a retry must never erase the player's progress.
  const bool shift = engine::Input::GetKey("Left Shift") || engine::Input::GetKey("Right Shift");
  if (claimed_ && shift && engine::Input::GetKeyDown("R")) {
    engine::Preferences::DeleteAll();
    engine::Log::Warning("debug: Shift+R pressed, every stored preference erased");
  }
#endif
}
