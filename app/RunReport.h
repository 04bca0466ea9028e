#pragma once
// The end-of-run summary printed by --report: one JSON line with the state of the first active
// ragdoll player in the loaded scenes (hasPlayer false when there is none) and, when an
// in-game scene runs, the stage played, its state, the stored high score, the persistent fail
// and success counts, the shell panel showing the result and whether the boss fell (null for
// each when no in-game scene runs; panel null when no result panel shows), the active scene
// and the shell panels alive at the end.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ingame/InGameReport.h"

struct RunReport {
  bool hasPlayer = false;
  float score = 0;  // points
  int flips = 0;
  bool isFinish = false;
  bool isCheckPose = false;
  bool isClear = false;
  bool isStop = false;
  bool crashed = false;
  uint64_t frames = 0;  // frames the app ran
  InGameReport run;
  std::string scene;                     // the active scene at the end
  std::vector<std::string> shellPanels;  // live shell panels, by class name
  std::string selected;  // the object holding the keyboard and game-pad selection ("" none)
  // The flip's shape (player/FlightRecord.h): seconds from take-off to the first touchdown,
  // the head's lowest height over the take-off surface while inverted (m; none: never
  // inverted in flight) and the touches of parts other than the feet in flight.
  float airTime = 0;
  std::optional<float> headClearance;
  int contactsInFlight = 0;
  // Degrees of the torso from vertical at the end: a landing that stands reads under 25, one
  // that sits or lies far more.
  float torsoLean = 0;

  // Reads the running scene (main loop only).
  static RunReport Capture(uint64_t frames);
  // {"score":..,"flips":..,"isFinish":..,"isCheckPose":..,"isClear":..,"isStop":..,"crashed":..,
  //  "airTime":..,"headClearance":..|null,"contactsInFlight":..,"torsoLean":..,"frames":..,
  //  "hasPlayer":..,
  //  "stage":..,"orderId":..,"state":..,"highScore":..,"failCount":..,"successCount":..,
  //  "panel":..,"bossFell":..,"scene":..,"shellPanels":[..],"selected":..}
  std::string ToJson() const;
  // The same fields as an object, for a line that carries more (the bot's).
  nlohmann::ordered_json Object() const;
};
