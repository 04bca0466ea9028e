#pragma once
// "SoundBoard": every sound of the game on one screen, to listen to them by hand. One button
// per sound, the voice lines, the voice loop, all sound off/on and the template music on/off;
// keys 1..9 and M do the same, and each press writes a log line naming what it played.
void RegisterSoundBoard();
