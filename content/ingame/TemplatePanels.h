#pragma once
// The template screens of the in-game scene, built into its canvas in the game's look (white
// cards with a ribbon over a 55 % dim, pill buttons): the result card, the clear card, the two
// popups, the tutorial film and the delete confirmation. Each is built inactive with its
// script's fields set; the scripts open them.
#include "engine/core/Transform.h"

class ClearPanel;
class DeletePanel;
class PopupManager;
class ResultPanel;
class TutorialPanel;

namespace ingame_content {

ResultPanel* BuildResultPanel(engine::Transform* canvas);
ClearPanel* BuildClearPanel(engine::Transform* canvas);
TutorialPanel* BuildTutorialPanel(engine::Transform* canvas);
DeletePanel* BuildDeletePanel(engine::Transform* canvas);
// Both popups; the manager opens them.
void BuildPopups(engine::Transform* canvas, PopupManager& manager);

}  // namespace ingame_content
