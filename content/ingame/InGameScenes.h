#pragma once
// The in-game layer's scenes:
// - "GameScene": the shell's game scene: its GameScene script (HUD panel after 1 s, the first
//   tutorial), the stage run by InGameSceneVM on the object "Scripts" with the template HUD
//   (hints; the shell's game panel shows the score), a stage that cannot be built sends the
//   player to "LoadHomeScene" (and from there to the main panel);
// - "InGame": the same run with the template HUD's own score and name, reached from "Home";
// - "Home": the template home screen: play (fades to "InGame"), settings, main menu (back to
//   the shell's main screen through "LoadHomeScene") and quit;
// - "Loading": the template loading scene (LoadingSceneVM: "jp" texts, then "MainScene").
// Every one makes sure the persistent managers run (the shell's, the template language with
// its texts loaded, the master data, the fade), so each can be the first scene of a process.
namespace ingame_content {

void RegisterInGameScenes();
// Loads the game scene on stage order `order` (0..41) without the app: registers the shell's
// panels, the default store's picture and material loaders (as the app does), the stage
// layouts and these scenes, starts the persistent managers and saves the stage order; the
// scene is built at the end of the caller's next frame. For benchmarks run in-process.
void LoadGameSceneAt(int order);

// The canvas of a run's template screens (result, clear, tutorial, popups), above the shell's.
inline constexpr const char* ScreensCanvas = "InGameScreens";

struct RunOptions {
  bool shellGame;  // the shell's game scene: its script and HUD panel
  const char* leaveOnBrokenStage;
};
// Builds a run's scene: the managers, the camera, the template canvas with the HUD and the
// template screens, and the object "Scripts" whose controller builds the saved stage order.
void BuildRunScene(const RunOptions& options);
// Creates the template layer's persistent managers once per process: the language manager
// (its texts loaded in the stored language), the master data holder and the scene fade.
void EnsureTemplateManagers();

}  // namespace ingame_content
