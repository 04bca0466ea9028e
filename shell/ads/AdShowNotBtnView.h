#pragma once
// Asks the host for an icon ad ("showIconNavtive" "0_100") when it starts; the host may answer
// with a record for the icon ad view.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class AdShowNotBtnView : public engine::Behaviour {
 public:
  static constexpr const char* IconRequest = "0_100";
  engine::Ref<engine::GameObject> iconCamera;  // carried; nothing reads it
  const char* TypeName() const override { return "AdShowNotBtnView"; }

 protected:
  void OnStart() override;
};
