#pragma once
// The end-of-run summary printed by --report: one JSON line with the state of the first active
// ragdoll player in the loaded scenes, or hasPlayer false when there is none.
#include <cstdint>
#include <optional>
#include <string>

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
  // The flip's shape (player/FlightRecord.h): seconds from take-off to the first touchdown,
  // the head's lowest height over the take-off surface while inverted (m; none: never
  // inverted in flight) and the touches of parts other than the feet in flight.
  float airTime = 0;
  std::optional<float> headClearance;
  int contactsInFlight = 0;

  // Reads the running scene (main loop only).
  static RunReport Capture(uint64_t frames);
  // {"score":..,"flips":..,"isFinish":..,"isCheckPose":..,"isClear":..,"isStop":..,"crashed":..,
  //  "airTime":..,"headClearance":..|null,"contactsInFlight":..,"frames":..,"hasPlayer":..}
  std::string ToJson() const;
};
