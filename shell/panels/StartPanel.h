#pragma once
// The start screen: the host's start picture ("CustomizeImg" 1) behind a loading bar; when the
// bar is full it loads "MainScene" and hides itself. Shown without the pop-in.
#include "shell/BasePanel.h"
#include "shell/panels/LoadingBar.h"

class StartPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "StartPanel";
  static constexpr int PictureIndex = 1;

  LoadingBar bar;  // slider, bgImg, fillImg, loadText, loadSpeed

  void Init() override;
  void ShowPanel() override;
  // Loads "MainScene", hides this panel and reports the bar's end to the host.
  void GoMain();
  // Loading cannot be left: back is taken and does nothing.
  bool Back() override { return true; }
  const char* Name() const override { return PanelName; }
};
