#pragma once
// The player's switch for the ghost of the best run (ingame/RunGhost.h), kept in the
// preference store as the integer "GhostRun": 1 shows the ghost, 0 hides it; shown when
// nothing is stored. A settings screen offers it; the game reads it on every run.
#include "engine/assets/Preferences.h"

struct GhostSetting {
  static constexpr const char* Key = "GhostRun";

  static bool Enabled() { return engine::Preferences::GetInt(Key, 1) != 0; }
  static void SetEnabled(bool on) { engine::Preferences::SetInt(Key, on ? 1 : 0); }
};
