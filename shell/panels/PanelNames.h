#pragma once
// Class names of panels that the shell opens but whose classes belong to screens built
// elsewhere (energy and coin rewards, sign-in, shops, lotteries, level selection, settings).
// The manager opens them by name; until their asset "UI/" + name exists the call logs the
// missing asset and opens nothing.
struct PanelNames {
  static constexpr const char* BrawnPanel = "BrawnPanel";
  static constexpr const char* LevelPanel = "LevelPanel";
  static constexpr const char* SettingPanel = "SettingPanel";
  static constexpr const char* GetCoinsPanel = "GetCoinsPanel";
  static constexpr const char* SignPanel = "SignPanel";
  static constexpr const char* GunShopPanel = "GunShopPanel";
  static constexpr const char* TurnPanel = "TurnPanel";
  static constexpr const char* PackPanel = "PackPanel";
  static constexpr const char* GirdPanel = "GirdPanel";
};
