#pragma once
// The loading screen between scenes: the host's loading picture ("CustomizeImg" 2) behind a
// loading bar; GoMain(action) runs the bar and then `action` (which loads the next scene) and
// hides the panel. Shown without the pop-in.
#include <functional>

#include "shell/BasePanel.h"
#include "shell/panels/LoadingBar.h"

class LoadPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "LoadPanel";
  static constexpr int PictureIndex = 2;

  LoadingBar bar;

  void Init() override {}
  void ShowPanel() override;
  void GoMain(std::function<void()> action);
  // Loading cannot be left: back is taken and does nothing.
  bool Back() override { return true; }
  const char* Name() const override { return PanelName; }
};
