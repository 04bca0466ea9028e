/*
 * Chains the loading steps: the picture answer or its time-out starts the bar, and the full bar
 * runs the action, hides the panel and reports the end of loading.
 */
#include "shell/panels/LoadPanel.h"

#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/PictureRequest.h"

void LoadPanel::ShowPanel() {
  Owner().SetActive(true);
  bar.Reset();
}

void LoadPanel::GoMain(std::function<void()> action) {
  AdShow::AdLoad();
  engine::Ref<LoadPanel> self(this);
  PictureRequest::Request(*this, PictureIndex, [self, action](HostPictureRef picture) {
    if (!self) return;
    self->bar.ShowPicture(picture);
    self->bar.Run(*self, [self, action] {
      if (action) action();
      if (self) UIManager::Instance().HidePanel<LoadPanel>();
      AdShow::AdLoadEnd();
    });
  });
}
