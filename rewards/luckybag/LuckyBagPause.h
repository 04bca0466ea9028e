#pragma once
// The lucky-bag panels' hold on the game's time: time stops while any panel holds it, and
// runs again when the last hold is released, unless the pause card is open (the game stays
// paused behind it).
class LuckyBagPause {
 public:
  static void Take(const void* holder);
  static void Release(const void* holder);
  static bool Held();
};
