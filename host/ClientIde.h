/*
 * Holds the integer audio indices and the text command names as compile-time constants, with no
 * state or methods. The receiver's OnWake, for instance, passes Ready to ClientIdeSystem::Control.
 * Static constexpr members are implicitly inline, so many source files can include them without a
 * separate definition.
 */
#pragma once
// The command vocabulary between the game and the native host. The eight audio indices select
// the audio commands of AudioCommand.h (3 sends "OpenMusic", 4 "OpenSound").
struct ClientIde {
  // The values run from 1 to 8 without a gap and must stay equal to the indices of
  // AudioCommand::Name: PauseSound, 8, is its last valid index, Count - 1.
  static constexpr int PlayMusic = 1;
  static constexpr int PlaySound = 2;
  static constexpr int SetMusic = 3;
  static constexpr int SetSound = 4;
  static constexpr int StopMusic = 5;
  static constexpr int StopSound = 6;
  static constexpr int PauseMusic = 7;
  static constexpr int PauseSound = 8;

  // These are plain character pointers: compare them by content, since == between two pointers
  // compares addresses.
  static constexpr const char* Img = "CustomizeImg";
  static constexpr const char* Interstitial = "ADInterstitial";
  static constexpr const char* Video = "ADShowVideo";
  static constexpr const char* NativeNt = "ADShowNativeNt";
  static constexpr const char* Native = "ADShowNative";
  // Member and text can differ in spelling, so pass the constant instead of retyping it.
  static constexpr const char* iconNative = "showIconNavtive";
  static constexpr const char* HideNative = "ADHideNative";
  static constexpr const char* Quit = "ADShowQuit";
  static constexpr const char* MoreExciting = "ADShowMoreExciting";
  static constexpr const char* Yscl = "YinSiZhengCe";
  static constexpr const char* YsclVal = "YinSiZhengCeVal";
  static constexpr const char* Alert = "ADShowAlert";
  static constexpr const char* Toast = "ADShowTost";
  static constexpr const char* TestNative = "TestADShowNative";
  static constexpr const char* TestInterstitial = "TestADInterstitial";
  static constexpr const char* TestVideo = "TestADShowVideo";
  static constexpr const char* Ready = "onReady";
  static constexpr const char* ChannelInfo = "onChannelInfo";
  static constexpr const char* Logout = "onLogout";
  static constexpr const char* ABPath = "onAbPath";
  static constexpr const char* ReqOperate = "onReqOperate";
  static constexpr const char* onSideBar = "onShowSideCardView";
  static constexpr const char* onInit = "onInit";
  static constexpr const char* EnterGame = "onEnterGame";
  static constexpr const char* vibShort = "onVibrateShort";
  static constexpr const char* vibLong = "onVibrateLong";
  static constexpr const char* hasShortcut = "onHasShortcutInstalled";
  static constexpr const char* installShortcut = "onInstallShortcut";
  static constexpr const char* isShortcut = "isStartupByShortcut";
};
