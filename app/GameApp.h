#pragma once
// Owns the runtime and the devices for one run of the game: chooses the desktop or headless
// platform, installs the systems in frame order, loads the first scene and runs the loop.
#include "app/AppOptions.h"

class GameApp {
 public:
  explicit GameApp(AppOptions options) : options_(std::move(options)) {}
  // Returns the process exit code: 0, 1 for a device or data-directory failure, 2 for bad
  // input (options, input script, unknown scene).
  int Run();

 private:
  AppOptions options_;
};
