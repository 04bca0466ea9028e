#pragma once
// A scene that shows the loop working without any device: one line per second of game time
// with the frame, the game time and the objects alive, and an object made and destroyed
// every half second.
void RegisterCoreSandbox();
