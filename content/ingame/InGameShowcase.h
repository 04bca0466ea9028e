#pragma once
// Sample scenes "InGameShowcase.<Screen>" (by name only): the game scene playing the saved
// stage order, with one of the in-game layer's screens opened 1.2 s in (after the shell's HUD
// has come) and filled with a fixed run, so each can be looked at and pictured without playing
// (quorbelin --scene InGameShowcase.Result --lang en):
// Hud (the hints and a score-up effect over the stage), Result (a clear: 1234 against 1000,
// keyboard prompts), ResultFail (850 against 1000, the boss fell, pad prompts), Clear (the
// goal, three falls), Tutorial, Delete, ClearPopup, GameOverPopup.
namespace ingame_content {

void RegisterInGameShowcases();

}  // namespace ingame_content
