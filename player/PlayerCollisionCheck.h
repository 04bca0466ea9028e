#pragma once
// The contact rule of a body part that is not a foot: touching an object tagged "Goal"
// reaches the goal; touching one tagged "Killer" crashes the run, except for the two shins
// ("shin_L", "shin_R"), which may touch killers.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class PlayerViewModel;

class PlayerCollisionCheck
    : public engine::CopyableComponent<PlayerCollisionCheck, engine::Behaviour> {
 public:
  void OnContactBegin(const engine::Contact& contact) override;
  const char* TypeName() const override { return "PlayerCollisionCheck"; }

 protected:
  // Finds the character's controller among the parents; contacts before this are ignored.
  void OnStart() override;

 private:
  engine::Ref<PlayerViewModel> pp;
};
