#pragma once
// Insets a content box by the host's safe size when the script starts (the rule of SafeInset,
// the same as the base panel's).
#include "engine/core/Behaviour.h"
#include "engine/ui/UiRect.h"

class AdaptScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::UiRect> formTransForm;
  bool IsPortrait = true;
  int hight = 0;
  int width = 0;
  const char* TypeName() const override { return "AdaptScreen"; }

 protected:
  void OnStart() override;
};
