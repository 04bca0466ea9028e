#pragma once
// The ad placements and host actions of the shell: each operation sends one fixed command with
// a fixed placement code through ClientIdeSystem and returns at once. The host decides what (if
// anything) to show there.
#include <cstdint>
#include <functional>
#include <string>

class AdShow {
 public:
  // Placement codes sent with "ADShowNative" / "TestADShowNative".
  static constexpr const char* ComCode = "101";
  static constexpr const char* LoadCode = "102";
  static constexpr const char* WinCode = "103";
  static constexpr const char* LostCode = "104";
  static constexpr const char* LevelChooseCode = "105";
  static constexpr const char* HomeCode = "106";
  static constexpr const char* OtherCode = "107";
  static constexpr const char* InGameCode = "108";
  static constexpr const char* InGamePauseCode = "109";
  static constexpr const char* StartToGameCode = "110";
  static constexpr const char* LoadEndCode = "144";

  static void AdCom();          // a shop, reward or dialog panel is shown
  static void AdLoad();         // a loading bar begins
  static void AdLoadEnd();      // a loading bar reached its end
  static void AdLevelChoose();  // level selection
  static void AdHome();         // the main or start panel is shown; "home" buttons
  static void AdInGame();       // in-game moments: retries, jumps, panels closed
  static void AdWin();          // "TestADShowNative" "103"
  static void AdLost();         // "TestADShowNative" "104"
  static void AdPause();        // AdCom, then "TestADInterstitial"
  static void AdQuit();         // "ADShowQuit": the host's quit flow
  // Asks the host for its channel configuration: `action` when it says showExit (the game
  // shows its own exit panel), `exitAction` otherwise.
  static void AdQuitFrom(std::function<void()> action, std::function<void()> exitAction);
  static void AdLogout();
  static void AdYscl();  // the host's privacy policy page
  static void AdMore();  // the host's more-games page
  // An alert in the shell language, shown by the host.
  static void AdAlert(const std::string& ch, const std::string& en);
  static void AdSideBar();
  static void AdVibShort();
  static void AdOther();
  static void AdInGamePause();
  static void AdStartToGame();
  static void AdVibLong();
  // Runs `action` when the host's channel is "oppo" (7).
  static void AdIsOppo(std::function<void()> action);

  // `ch` when the shell language is Chinese, else `en`.
  static std::string AdFanYi(const std::string& ch, const std::string& en);
  // Whole calendar days (local time) from `dateStart` to `dateEnd`, both in seconds since
  // 1970-01-01 UTC; negative when dateEnd is earlier.
  static int AdDayDiff(std::int64_t dateStart, std::int64_t dateEnd);
};
