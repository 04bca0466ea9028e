#pragma once
// The persistent keeper of the display settings: target frame rate, full-screen mode and
// vertical sync, stored as preference integers. Each wake (after the singleton's duplicate
// check) hands the stored values to the display; writing a property only stores it, so the
// settings screen applies its own changes.
#include "foundation/SceneSingleton.h"

class SettingManager : public SceneSingleton<SettingManager> {
 public:
  static constexpr const char* FrameRateKey = "FrameRate";
  static constexpr const char* IsFullScreenKey = "IsFullScreen";
  static constexpr const char* IsVSyncKey = "IsVSync";
  static constexpr int DefaultFrameRate = 120;  // frames per second
  static constexpr int MinFrameRate = 60, MaxFrameRate = 240;

  // Frames per second; DefaultFrameRate when nothing is stored. A stored rate outside
  // MinFrameRate..MaxFrameRate reads clamped into it (logged once per process).
  int FrameRate() const;
  void SetFrameRate(int value);
  // True exactly when the stored integer is 1 (on when nothing is stored).
  bool IsFullScreen() const;
  void SetIsFullScreen(bool value);
  // True exactly when the stored integer is 1 (off when nothing is stored).
  bool IsVSync() const;
  void SetIsVSync(bool value);

  const char* TypeName() const override { return "SettingManager"; }

 protected:
  void OnWake() override;
};
