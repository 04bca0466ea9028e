#pragma once
// The jump style of a character, a script next to its PlayerViewModel: a backflip or a
// gainer (a backflip travelling forward). It supplies the squat angles of the chosen style.
#include "engine/core/Behaviour.h"

class Flips : public engine::CopyableComponent<Flips, engine::Behaviour> {
 public:
  // Set on the character: the style of its jump. gainer wins when both are set.
  bool backflip = false;
  bool gainer = false;

  // Squat angle in degrees for joint position `count`: 0 thigh, 1 knee, 2 ankle, 3 shoulder.
  // 0 when neither style is set.
  float Flip(int count) const;
  const char* TypeName() const override { return "Flips"; }

 private:
  float BackflipSquat(int count) const;
  float GainerSquat(int count) const;
};
