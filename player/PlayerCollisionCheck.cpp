/*
 * Turns a body part's contacts into the shared goal and landing flags and a crash call to the
 * controller found at start.
 */
#include "player/PlayerCollisionCheck.h"

#include "engine/core/GameObject.h"
#include "player/PlayerViewModel.h"

void PlayerCollisionCheck::OnStart() {
  pp = Owner().GetComponentInParent<PlayerViewModel>();
}

void PlayerCollisionCheck::OnContactBegin(const engine::Contact& contact) {
  if (!contact.other) return;
  if (contact.other->CompareTag("Goal")) PlayerViewModel::clear = true;
  if (contact.other->CompareTag("Killer")) {
    const std::string& name = Owner().Name();
    // Shins leave only here, so they can still reach the goal.
    if (name == "shin_L" || name == "shin_R") return;
    PlayerViewModel::land = true;
    if (pp) pp->CrashLanded();
  }
}
