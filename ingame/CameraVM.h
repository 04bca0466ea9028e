#pragma once
// The stage's camera switch: two virtual cameras chosen by priority. While the model's
// IsCountDown is true the finish camera (priority 1) shows the landed character; otherwise
// the normal camera (priority 1) follows the run. The camera system blends between them.
#include "engine/core/Object.h"
#include "engine/render/VirtualCamera.h"
#include "foundation/VM.h"
#include "ingame/CameraModel.h"

class CameraVM : public Shared::MVVM::VM<CameraModel> {
 public:
  engine::Ref<engine::VirtualCamera> _normalCamera;  // set in the stage
  engine::Ref<engine::VirtualCamera> _finishCamera;  // set in the stage

  const char* TypeName() const override { return "CameraVM"; }

 protected:
  void Bind() override;
};
