/*
 * Turns the model's one flag into a pair of opposite priorities, skipping a camera that is not
 * set.
 */
#include "ingame/CameraVM.h"

#include "engine/core/GameObject.h"

void CameraVM::SetCameras(engine::VirtualCamera* normal, engine::VirtualCamera* finish) {
  _normalCamera.Reset(normal);
  _finishCamera.Reset(finish);
}

void CameraVM::Bind() {
  // Tied to the owner, because the callback captures this.
  _prop->IsCountDown()
      .AsObservable()
      .Subscribe([this](bool finish) { Show(finish); })
      .AddTo(&Owner());
}

void CameraVM::Show(bool finish) {
  if (engine::VirtualCamera* normal = _normalCamera.Get()) normal->SetPriority(finish ? 0 : 1);
  if (engine::VirtualCamera* shot = _finishCamera.Get()) shot->SetPriority(finish ? 1 : 0);
}
