/*
 * Sets the language, if its manager exists, before it starts loading the main scene.
 */
#include "shell/scenes/LoadingSceneVM.h"

#include "engine/core/SceneManager.h"
#include "masterdata/LanguageManager.h"
#include "shell/scenes/ShellScenes.h"

void LoadingSceneVM::OnStart() {
  if (LanguageManager* language = LanguageManager::I()) language->SetLanguage("jp");
  engine::SceneManager::LoadAsync(ShellScenes::Main);
}
