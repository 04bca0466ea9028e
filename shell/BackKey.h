#pragma once
// The back action of a phone, a keyboard and a game pad: Escape, the Android back key ("AC
// Back"), and the pad's start ("joystick button 9") and back ("joystick button 10") buttons.
struct BackKey {
  static constexpr const char* AndroidBack = "AC Back";
  // Whether any of them went down this frame.
  static bool WentDown();
};
