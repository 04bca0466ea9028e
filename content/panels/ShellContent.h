#pragma once
// The shell's content: the root canvas "UI/Canvas" and every panel recipe "UI/" + class name,
// the persistent managers every shell scene needs, and the shell's scenes: the privacy scene
// "JPrivacyPolicy" at build position 0, the start scene at 1, "MainScene", "LoadScene" and
// "LoadHomeScene". The game scene and the template scenes are the in-game layer's content.
namespace panels {
void RegisterShellPanels();
// Creates the sound player, the shell language, the stage-progress store and the host's
// privacy routes once per process (kept across scene loads); later calls do nothing. Every
// scene a run may start in calls it first (the game scene's builder too).
void EnsureShellManagers();
void RegisterShellScenes();
}  // namespace panels
