#pragma once
// Names of the shell's scenes. The start scene is not loaded by name: the privacy step opens the
// scene at StartSceneIndex.
struct ShellScenes {
  static constexpr const char* Privacy = "JPrivacyPolicy";
  static constexpr int PrivacyIndex = 0;
  static constexpr const char* Start = "StartScene";
  static constexpr int StartSceneIndex = 1;
  static constexpr const char* Main = "MainScene";
  static constexpr const char* Load = "LoadScene";
  static constexpr const char* Game = "GameScene";
  static constexpr const char* LoadHome = "LoadHomeScene";
  static constexpr const char* Home = "Home";
  static constexpr const char* InGame = "InGame";
  static constexpr const char* Loading = "Loading";
};
