#pragma once
// The first-play tutorial: four pages, each faded in over 1 s, held 2 s and faded out over 1 s
// (scaled time); the next starts as the previous has faded, and after the fourth the panel
// hides itself. OnTutorial() shows the next page at once (a "next" control).
#include <vector>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiButton.h"
#include "shell/BasePanel.h"

class NewTutorialPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "NewTutorialPanel";
  static constexpr int PageCount = 4;

  std::vector<engine::Ref<engine::AlphaGroup>> canvasGroupPages;  // one per page
  engine::Ref<engine::UiButton> nextBtn;                          // runs OnTutorial
  int Num = 0;
  bool shouldRunAgain = true;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  void OnTutorial();
  void StopRepeatingTask();
  // The tutorial runs over the stage: back passes on to the HUD (the pause card).
  bool Back() override { return false; }
  const char* Name() const override { return PanelName; }

 private:
  engine::Routine Tutorial();
  void PlayPage();
};
