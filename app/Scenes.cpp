/*
 * Gathers the registration calls of the shell, in-game and sample scenes in one place, and looks
 * up the opening scene by its position in the scene manager.
 */
#include "app/Scenes.h"

#include "app/CoreSandbox.h"
#include "content/boss/BossArena.h"
#include "content/gimmicks/GimmickGallery.h"
#include "content/ingame/InGameScenes.h"
#include "content/ingame/InGameShowcase.h"
#include "content/panels/PanelShowcase.h"
#include "content/panels/ShellContent.h"
#include "content/sandbox/Sandbox.h"
#include "content/soundboard/SoundBoard.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/StageViewer.h"
#include "content/uigallery/UIGallery.h"
#include "engine/core/SceneManager.h"

// RunStageScript calls this for each trial, so one process may run it many times; registrations
// added here must tolerate being repeated.
void RegisterScenes() {
  panels::RegisterShellPanels();
  panels::RegisterShellScenes();
  panels::RegisterPanelShowcases();
  ingame_content::RegisterInGameScenes();
  ingame_content::RegisterInGameShowcases();
  RegisterCoreSandbox();
  RegisterSandbox();
  RegisterFlipSandbox();
  RegisterGimmickGallery();
  RegisterStageViewer();
  RegisterBossArena();
  RegisterUIGallery();
  RegisterSoundBoard();
}

std::string FirstScene() {
  return engine::SceneManager::NameOfIndex(0);
}
