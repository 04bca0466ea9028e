#include "ingame/CameraVM.h"

#include "engine/core/GameObject.h"

void CameraVM::Bind() {
  _prop->IsCountDown()
      .AsObservable()
      .Subscribe([this](bool finish) {
        if (_normalCamera) _normalCamera->SetPriority(finish ? 0 : 1);
        if (_finishCamera) _finishCamera->SetPriority(finish ? 1 : 0);
      })
      .AddTo(&Owner());
}
