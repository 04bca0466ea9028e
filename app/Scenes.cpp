#include "app/Scenes.h"

#include "app/CoreSandbox.h"
#include "content/sandbox/Sandbox.h"
#include "content/soundboard/SoundBoard.h"

void RegisterScenes() {
  RegisterCoreSandbox();
  RegisterSandbox();
  RegisterSoundBoard();
}

std::string FirstScene() { return "Sandbox"; }
