#pragma once
// "Show me" on the lose card: a clearing run of the stage just failed, played in the stage by
// itself and then back to the card. The run shown is the stored best clear of the stage when
// it reads and was recorded by this game version, else the stage's committed replay (the
// asset file "Replay/<StageName>.txt", found by the stage bot and proved by the tests). The
// demonstration spends no energy and writes no score or counter.
//
// The lose card asks for it (Request), the game scene is built again, and the scene takes the
// request when it wakes (TakeRequest) and plays it (ShowMePlayer).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ingame/RunReplay.h"

struct ShowMeRun {
  std::string stage;
  std::string source;  // "best" or "replay": where the run came from
  uint64_t seed = 1;
  int fps = 60;
  std::vector<RunReplay::Event> events;
  // The failed run the card shows again afterwards.
  int failedScore = 0;
  bool poseHeld = false;
  bool bossFell = false;
};

class ShowMe {
 public:
  static constexpr const char* ReplayFolder = "Replay";

  // The clearing run to show for `stage`, or nothing when it has none.
  static std::optional<ShowMeRun> Find(const std::string& stage);
  static void Request(ShowMeRun run);
  // Request, then the lose card goes and the game scene is built again to play it.
  static void Play(ShowMeRun run);
  // The start of the log line of each demonstration played: "show me: FirstHop (replay)".
  static constexpr const char* PlayLog = "show me: ";
  // The pending request, once (the next game scene plays it).
  static std::optional<ShowMeRun> TakeRequest();
};
