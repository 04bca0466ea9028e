#pragma once
// The privacy gate before the game: the policy page until the player agrees (stored as "Agreed"
// under "Agree to the privacy policy"), then the health-advice page with the host's age rating
// and publication lines for 1.5 s (scaled time), then the start scene (build position 1).
// The page buttons call showPP (the host's policy page), onExit (the host's quit flow) and
// onEnter (agree).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

class JPP : public engine::Behaviour {
 public:
  static constexpr const char* AgreeKey = "Agree to the privacy policy";
  static constexpr const char* Agreed = "Agreed";
  static constexpr float HealthAdviceSeconds = 1.5f;

  engine::Ref<engine::GameObject> ppView;
  engine::Ref<engine::GameObject> hdView;
  engine::Ref<engine::UiImage> AGE;
  engine::Ref<engine::UiLabel> SCI_author;
  engine::Ref<engine::UiLabel> SCI_number;
  std::vector<std::shared_ptr<const engine::UiSprite>> AGEImgArr;  // rating k at k - 1

  void showPP();
  void onExit();
  void onEnter();
  void openGame();
  void showHealthAdvice();
  void JumpGameScene();
  const char* TypeName() const override { return "JPP"; }

 protected:
  void OnStart() override;
};
