#pragma once
// The host's audio commands: index 1..8 names the command, the parameter carries the sound,
// the open flag and two times, for example "Sounds/Win_true_0_0".
#include <string>
#include <string_view>

class AudioCommand {
 public:
  static constexpr int Count = 9;  // valid indices are 0..Count-1; 0 is the empty name

  // "", "PlayMusic", "PlaySound", "OpenMusic", "OpenSound", "StopMusic", "StopSound",
  // "PauseMusic", "PauseSound". The index must be within 0..8.
  static std::string_view Name(int index);
  // str + "_" + "true"/"false" + "_" + openTime + "_" + duration, the numbers in their
  // shortest decimal text ("0", "1.5", "0.25").
  static std::string Parameter(std::string_view str, bool open, float openTime, float duration);
};
