#pragma once
// The start scene's script: time runs, the start panel shows.
#include "engine/core/Behaviour.h"

class StartScene : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "StartScene"; }

 protected:
  void OnStart() override;
};
