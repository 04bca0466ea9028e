#include "ingame/gimmicks/Rotater.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void Rotater::OnStart() {
  body_ = Owner().GetComponent<engine::Rigidbody>();
  if (!body_) Refuse("is on an object without a body; it stands still");
}

void Rotater::OnFixedStep() {
  if (!body_) return;
  const float turn = speed * engine::Time::FixedDeltaTime();  // degrees
  engine::Transform& t = OwnerTransform();
  engine::Quat q = t.LocalRotation() * engine::AngleAxis(turn, engine::Axis::Right);
  // Own axes: the turn is applied on the object's side of its rotation.
  if (Owner().Name() == SpinWheelName) q = q * engine::EulerToQuat({0, -turn, SpinWheelRoll});
  // A kinematic body follows its Transform with a sweep in the physics step that follows.
  t.SetLocalRotation(glm::normalize(q));
}
