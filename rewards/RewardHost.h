#pragma once
// What every reward screen asks of the host and of the home screen: rewarded videos, the
// bilingual alert, and the refresh of the home screen's counters when it is live (in the game
// scene it is not, and the refresh is skipped).
#include <functional>
#include <string>

struct RewardHost {
  using Result = std::function<void(bool watched)>;
  // A rewarded video of the shop and reward screens: "TestADShowVideo" with `tag`.
  static void Video(const std::string& tag, Result result);
  // A rewarded video of the lucky-bag events: "ADShowVideo" with `tag`.
  static void EventVideo(const std::string& tag, Result result);
  // The host's alert in the shell language.
  static void Alert(const std::string& ch, const std::string& en);
  static void RefreshMain(bool coins, bool brawns);
};
