#include "app/Scenes.h"

#include "app/CoreSandbox.h"
#include "content/sandbox/Sandbox.h"
#include "content/uigallery/UIGallery.h"
#include "content/soundboard/SoundBoard.h"

void RegisterScenes() {
  RegisterCoreSandbox();
  RegisterSandbox();
  RegisterUIGallery();
  RegisterSoundBoard();
}

std::string FirstScene() {
  return "Sandbox";
}
