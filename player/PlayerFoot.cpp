/*
 * On a killer contact, places a timed copy of the effect at the foot, then reports the crash to
 * the controller among its parents.
 */
#include "player/PlayerFoot.h"

#include "engine/core/GameObject.h"
#include "host/audio/TimedRemoval.h"
#include "player/PlayerViewModel.h"

void PlayerFoot::OnContactBegin(const engine::Contact& contact) {
  if (!contact.other) return;
  if (contact.other->CompareTag("Clear")) PlayerViewModel::clear = true;
  if (!contact.other->CompareTag("Killer")) return;
  if (engine::GameObject* effect = thud.Get()) {
    engine::GameObject* copy = engine::GameObject::Copy(*effect);
    engine::Transform& placed = copy->GetTransform();
    placed.SetPosition(OwnerTransform().Position());
    placed.SetRotation(engine::Quat{1, 0, 0, 0});
    copy->SetActive(true);
    // The effect appears on every killer contact, while CrashLanded ignores calls once the run has
    // stopped.
    copy->AddComponent<TimedRemoval>(ThudSeconds);
  }
  if (PlayerViewModel* player = Owner().GetComponentInParent<PlayerViewModel>())
    player->CrashLanded();
}
