#pragma once
// The sound board's screen: a card of pill buttons (two columns, one per entry) over the day
// sky, each captioned with its key and what it plays, at the 1080x1920 reference resolution.
class SoundBoardController;

void BuildSoundBoardView(SoundBoardController& board);
