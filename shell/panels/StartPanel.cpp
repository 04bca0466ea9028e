/*
 * Waits for the picture answer or its time-out, runs the bar, then lets GoMain load the main
 * scene.
 */
#include "shell/panels/StartPanel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/PictureRequest.h"
#include "shell/scenes/ShellScenes.h"

void StartPanel::ShowPanel() {
  Owner().SetActive(true);
  AdShow::AdHome();
}

void StartPanel::Init() {
  AdShow::AdLoad();
  // Reset before the request, so a black background and a hidden bar stand while the host is
  // awaited.
  bar.Reset();
  engine::Ref<StartPanel> self(this);
  PictureRequest::Request(*this, PictureIndex, [self](HostPictureRef picture) {
    if (!self) return;
    self->bar.ShowPicture(picture);
    self->bar.Run(*self, [self] {
      if (self) self->GoMain();
    });
  });
}

void StartPanel::GoMain() {
  engine::SceneManager::Load(ShellScenes::Main);
  UIManager::Instance().HidePanel<StartPanel>();
  AdShow::AdLoadEnd();
}
