#pragma once
// The template loading scene's script ("Loading"): the template keeps the game's one language
// (LanguageManager::CurrentLanguage, rebuilt) and "MainScene" loads asynchronously.
#include "engine/core/Behaviour.h"

class LoadingSceneVM : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "LoadingSceneVM"; }

 protected:
  void OnStart() override;
};
