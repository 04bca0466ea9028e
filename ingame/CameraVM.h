#pragma once
// On a scene object of the stage: the switch between the stage's two virtual cameras. On
// every IsCountDown value of its model (the current one at Init included) it gives the live
// shot priority 1 and the other 0: false, the normal camera that follows the run; true, the
// finish camera that frames the landed character. The scene's CameraBrain shows the higher
// priority and blends to it.
#include "engine/core/Object.h"
#include "engine/render/VirtualCamera.h"
#include "foundation/VM.h"
#include "ingame/CameraModel.h"

class CameraVM : public Shared::MVVM::VM<CameraModel> {
 public:
  // The stage's two cameras, set where the stage is built (before Init).
  void SetCameras(engine::VirtualCamera* normal, engine::VirtualCamera* finish);
  engine::VirtualCamera* NormalCamera() const { return _normalCamera.Get(); }
  engine::VirtualCamera* FinishCamera() const { return _finishCamera.Get(); }

  const char* TypeName() const override { return "CameraVM"; }

 protected:
  void Bind() override;

 private:
  void Show(bool finish);

  engine::Ref<engine::VirtualCamera> _normalCamera;
  engine::Ref<engine::VirtualCamera> _finishCamera;
};
