#include "app/Scenes.h"

#include "app/CoreSandbox.h"
#include "content/sandbox/Sandbox.h"

void RegisterScenes() {
  RegisterCoreSandbox();
  RegisterSandbox();
}

std::string FirstScene() { return "Sandbox"; }
