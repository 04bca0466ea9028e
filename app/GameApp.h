#pragma once
// Owns the runtime and the devices for one run of the game.
#include "app/AppOptions.h"

class GameApp {
 public:
  explicit GameApp(AppOptions options) : options_(std::move(options)) {}
  // Returns the process exit code.
  int Run();

 private:
  AppOptions options_;
};
