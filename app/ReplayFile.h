#pragma once
// --replay FILE: reads a replay (ingame/RunReplay.h) and checks that this game can play it:
// made by this game version, of a stage of the stage table. Answers what the run starts with:
// the stage's first stage order, the seed, the frame rate and the input script; or nothing
// with one message in `error` (the file's refusal, another version, an unknown stage).
#include <cstdint>
#include <optional>
#include <string>

struct ReplayStart {
  std::string stage;
  int stageOrder = 0;
  uint64_t seed = 1;
  int fps = 60;
  std::string script;  // the events, as an --input script
};

// `stageOrder`, when given, must play the replay's stage.
std::optional<ReplayStart> PrepareReplay(const std::string& path, std::optional<int> stageOrder,
                                         std::string& error);
// The first stage order that plays `stage`; -1 when none does.
int FirstStageOrderOf(const std::string& stage);
// The stage that stage order `order` plays; empty when none.
std::string StageOfOrder(int order);
