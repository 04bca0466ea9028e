#pragma once
// The host's safe-area inset of a content box: with safe size s (canvas units, sign as the
// host sends it), portrait moves the top-right corner offset to (0, s) and the bottom-left to
// (0, 0); landscape insets both sides: top-right (-s, 0), bottom-left (s, 0).
#include "engine/ui/UiRect.h"

struct SafeInset {
  // Applies the rule to `box` and records s in `hight` (portrait) or `width` (landscape).
  static void Apply(engine::UiRect& box, bool portrait, int s, int& hight, int& width) {
    if (portrait) {
      hight = s;
      box.SetOffsetMax({0, static_cast<float>(s)});
      box.SetOffsetMin({0, 0});
    } else {
      width = s;
      box.SetOffsetMax({static_cast<float>(-s), 0});
      box.SetOffsetMin({static_cast<float>(s), 0});
    }
  }
};
