/*
 * Drives a car by a steady force on its body and ends it at a timer or a tagged touch, whichever
 * comes first.
 */
#include "ingame/gimmicks/CarItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void CarItem::OnStart() {
  _rigidbody = Owner().GetComponent<engine::Rigidbody>();
  // There is no return here, so a car without a body still gets its removal timer.
  if (!_rigidbody) Refuse("has no body; it does not drive");
  CallLater([this] { Remove(); }, Lifetime);
}

void CarItem::OnFixedStep() {
  if (_rigidbody) _rigidbody->AddForce(OwnerTransform().Forward() * _speed);
}

void CarItem::Touched(const engine::Contact& contact) {
  if (contact.other && contact.other->CompareTag(RemoverTag)) Remove();
}

void CarItem::Remove() {
  // A car that no spawner made has an empty reference here and destroys its own object.
  engine::GameObject* copy = spawnedWith.Get();
  engine::GameObject::Destroy(copy ? copy : &Owner());
}
