#pragma once
// The lose card's advice: in a few words, what went wrong in the run and what to try, in the
// shell language.
#include <string>

#include "player/RunVerdict.h"

struct LoseAdvice {
  // `poseHeld`: the landing pose held; `bossFell`: the boss lost its balance; `scoreShort`:
  // the score stayed under the clear score.
  static std::string Text(RunVerdict verdict, bool poseHeld, bool bossFell, bool scoreShort);
};
