#pragma once
// The one effect of the template screens ("Sounds/Quorbelin"), played through the shell's
// sound player when one runs.
#include "host/audio/BKMusic.h"

struct InGameSound {
  static constexpr const char* Quorbelin = "Sounds/Quorbelin";
  static void Play() {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound(Quorbelin);
  }
};
