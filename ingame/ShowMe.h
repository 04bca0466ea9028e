#pragma once
// "Show me" on the lose card: a clearing run of the stage just failed, played in the stage by
// itself and then back to the card. The run shown is the stored best clear of the stage when
// it reads and was recorded by this game version, else the stage's committed replay (the
// asset file "Replay/<StageName>.txt", found by the stage bot and proved by the tests), else
// one the stage bot found in this session (ShowMeSearch looks for one when there is none).
// The demonstration spends no energy and writes no score or counter.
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
  std::string source;  // "best", "replay" or "bot": where the run came from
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
  // The asset folder of the committed replays (tests point it elsewhere to hide them).
  static inline std::string replayFolder = "Replay";

  // The clearing run to show for `stage`, or nothing when it has none.
  static std::optional<ShowMeRun> Find(const std::string& stage);
  // The presses and releases of Space in an input script (played with seed 1 at 60 frames per
  // second, as the stage bot plays), or nothing with the script's error.
  static std::optional<ShowMeRun> FromScript(const std::string& stage, const std::string& source,
                                             const std::string& script,
                                             const std::string& sourceName, std::string& error);
  // Keeps a run the bot found for its stage for the rest of the session.
  static void Remember(const ShowMeRun& run);
  static void Request(ShowMeRun run);
  // Request, then the lose card goes and the game scene is built again to play it.
  static void Play(ShowMeRun run);
  // The start of the log line of each demonstration played: "show me: FirstHop (replay)".
  static constexpr const char* PlayLog = "show me: ";
  // The pending request, once (the next game scene plays it).
  static std::optional<ShowMeRun> TakeRequest();
};
