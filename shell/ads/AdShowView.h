#pragma once
// The host-related buttons of a screen, shown by the channel configuration when the script
// starts: the privacy-policy button (ysclBtn), more games (moreGames), logout (showLogout) and
// the support mail line (showMail, "客服邮箱:" / "Email:" followed by the address).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"

class AdShowView : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> iconCamera;  // carried; nothing reads it
  engine::Ref<engine::GameObject> policyButton;
  engine::Ref<engine::GameObject> moreButton;
  engine::Ref<engine::GameObject> resButton;
  engine::Ref<engine::UiLabel> emailText;

  void OnClickPolicyButton();
  void OnClickMoreButton();
  const char* TypeName() const override { return "AdShowView"; }

 protected:
  void OnStart() override;
};
