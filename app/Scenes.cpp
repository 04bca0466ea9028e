#include "app/Scenes.h"

#include "app/CoreSandbox.h"
#include "content/sandbox/Sandbox.h"
#include "content/soundboard/SoundBoard.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/StageViewer.h"
#include "content/uigallery/UIGallery.h"

void RegisterScenes() {
  RegisterCoreSandbox();
  RegisterSandbox();
  RegisterFlipSandbox();
  RegisterStageViewer();
  RegisterUIGallery();
  RegisterSoundBoard();
}

std::string FirstScene() {
  return "FlipSandbox";
}
