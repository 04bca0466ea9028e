#pragma once
// A scene script through which the host lets the game continue: when it starts it opens the
// start scene at once. The host's "callSHowPP" answer reaches the live one: "jump" opens the
// game, anything else the privacy scene; "OpenPrivacyPolicy" loads the privacy scene.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class JPrivacyPolicy : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> view;  // carried; nothing reads it

  void showPP();
  void onExit();
  void onEnter();
  void openGame();
  void showPPScene();

  // Installs the receiver's privacy routes (callSHowPP, OpenPrivacyPolicy); call once the
  // receiver lives.
  static void InstallRoutes();
  const char* TypeName() const override { return "JPrivacyPolicy"; }

 protected:
  void OnStart() override;
};
