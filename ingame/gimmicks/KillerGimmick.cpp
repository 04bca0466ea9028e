/*
 * Switches a prop's effect object on at a touch; touches while it is active do nothing.
 */
#include "ingame/gimmicks/KillerGimmick.h"

#include "engine/core/GameObject.h"

void KillerGimmick::OnStart() {
  if (!_effect) Refuse("has no _effect; touches show nothing");
}

void KillerGimmick::Touched() {
  if (engine::GameObject* effect = _effect.Get(); effect && !effect->ActiveSelf())
    effect->SetActive(true);
}
