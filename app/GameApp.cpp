#include "app/GameApp.h"

#include <cstdio>

#include "app/CoreSandbox.h"
#include "engine/assets/DataDirectory.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"

int GameApp::Run() {
  engine::Runtime runtime;
  engine::Random::Seed(options_.seed);
  RegisterCoreSandbox();

  engine::InputSystem input;
  if (!options_.inputFile.empty()) {
    auto script = std::make_unique<engine::ScriptedInput>();
    std::string error;
    if (!script->LoadFile(options_.inputFile, error)) {
      std::fprintf(stderr, "quorbelin: %s\n", error.c_str());
      return 2;
    }
    input.SetScript(std::move(script));
  }
  runtime.AddSystem(&input);

  std::string scene = options_.scene.empty() ? "CoreSandbox" : options_.scene;
  if (!engine::SceneManager::Exists(scene)) {
    std::fprintf(stderr, "quorbelin: no scene named '%s'\n", scene.c_str());
    return 2;
  }
  engine::SceneManager::Load(scene);

  const double frameTime = 1.0 / options_.fps;
  for (int64_t frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
    runtime.Frame(frameTime);
    if (runtime.QuitRequested()) break;
  }
  return 0;
}
