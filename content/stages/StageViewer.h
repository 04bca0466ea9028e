#pragma once
// "StageViewer": one stage layout with its background, built as the game builds them
// ("Stage/" + name and "Bg/" + the stage record's BgName, the night sky for night stages),
// with the character ready to play and the stage's camera switch following its finish
// countdown. R reloads. `quorbelin --scene StageViewer --stage FirstHop`; a layout path
// (`--stage Bg/House`) shows that layout alone, through its own lens.
#include <string>

inline constexpr const char* StageViewerScene = "StageViewer";

// What the viewer shows: a StageName of the stage table ("FirstHop" until set) or a layout
// path.
void SetStageViewerStage(const std::string& stageName);
void RegisterStageViewer();
