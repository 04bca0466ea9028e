#pragma once
// The template HUD of a stage, built into the in-game canvas and wired into the scene's
// InGameUIVM: the stage's name, running score and clear score at the top (only where no shell
// HUD shows them), the score-up effect, the tutorial hint and the retry hint. Everything that
// fades starts clear; the score-up effect starts hidden.
#include "engine/core/Transform.h"

class InGameUIVM;

namespace ingame_content {

struct HudOptions {
  // The stage's name, score and clear score; off where the shell's game panel shows them.
  bool stageInfo = true;
};

void BuildInGameHud(engine::Transform* safeArea, InGameUIVM& ui, const HudOptions& options);

}  // namespace ingame_content
