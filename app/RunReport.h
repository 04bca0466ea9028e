#pragma once
// The end-of-run summary printed by --report: one JSON line with the state of the first active
// ragdoll player in the loaded scenes, or hasPlayer false when there is none.
#include <cstdint>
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

  // Reads the running scene (main loop only).
  static RunReport Capture(uint64_t frames);
  // {"score":..,"flips":..,"isFinish":..,"isCheckPose":..,"isClear":..,"isStop":..,"crashed":..,
  //  "frames":..,"hasPlayer":..}
  std::string ToJson() const;
};
