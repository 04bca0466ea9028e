#pragma once
// The host's half of the shell sound player's looped effect (BKMusic's PlaySound1 and
// stopSound1): the player starts its local loop and then tells the host through these, so a
// native host can mirror the loop. Main loop only; a failing host call throws
// host::HostCallError like every sender.
#include <string>

class HostAudioMirror {
 public:
  // Sends "PlaySound" with res + "_true_0_0".
  static void PlaySound1(const std::string& res);
  // Sends "StopSound" with res + "_true_0_0"; the local loop is the player's to keep or stop.
  static void stopSound1(const std::string& res);
};
