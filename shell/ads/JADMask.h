#pragma once
// A cover over an ad's place (View) that the host takes away: hidden when the script starts
// and again whenever the host calls "abMask" (its text is not read).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class JADMask : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> View;

  void Hide() {
    if (View) View->SetActive(false);
  }
  const char* TypeName() const override { return "JADMask"; }

 protected:
  void OnStart() override { Hide(); }
};
