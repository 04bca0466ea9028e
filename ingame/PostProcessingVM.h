#pragma once
// The post-processing switch of a stage's camera, kept so that stages and scripts can name it:
// the renderer has no depth of field, so every operation leaves the picture as it is.
#include <memory>

#include "foundation/VM.h"
#include "ingame/PostProcessingModel.h"

class PostProcessingVM : public Shared::MVVM::VM<PostProcessingModel> {
 public:
  using VM::Init;
  // Init with a model of its own.
  void Init() { Init(std::make_shared<PostProcessingModel>()); }
  void EnableDepthOfField() {}
  void DisableDepthOfField() {}
  void ToggleDepthOfField() {}

  const char* TypeName() const override { return "PostProcessingVM"; }
};
