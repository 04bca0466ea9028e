#include "shell/scenes/LoadingSceneVM.h"

#include "engine/core/SceneManager.h"
#include "masterdata/LanguageManager.h"
#include "shell/scenes/ShellScenes.h"

void LoadingSceneVM::OnStart() {
  // The game has one language: the template keeps it (the device's, or the one chosen).
  if (LanguageManager* language = LanguageManager::I())
    language->SetLanguage(language->CurrentLanguage());
  engine::SceneManager::LoadAsync(ShellScenes::Main);
}
