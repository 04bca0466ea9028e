#pragma once
// The loading scenes' script: time runs, the loading panel shows, the panels of the screen
// left behind are hidden (win, lose, pause, level, main, game, then every other live one: the
// tutorial, dialogs, reward screens), and the bar then loads `next`:
// "GameScene" in "LoadScene", "MainScene" in "LoadHomeScene" (LoadHomeScene below).
#include <string>

#include "engine/core/Behaviour.h"

class LoadScene : public engine::Behaviour {
 public:
  std::string next = "GameScene";
  const char* TypeName() const override { return "LoadScene"; }

 protected:
  void OnStart() override;
};

class LoadHomeScene : public LoadScene {
 public:
  LoadHomeScene() { next = "MainScene"; }
  const char* TypeName() const override { return "LoadHomeScene"; }
};
