#pragma once
// The template loading scene's script ("Loading"): sets the template language to "jp" and loads
// "MainScene" asynchronously.
#include "engine/core/Behaviour.h"

class LoadingSceneVM : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "LoadingSceneVM"; }

 protected:
  void OnStart() override;
};
