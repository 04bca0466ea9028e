/*
 * Each frame reads the axes, moves the controller horizontally, then shifts it vertically to the
 * ground height found ahead.
 */
#include "player/PlayerControl.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"

void PlayerControl::OnStart() {
  walk = speed;
  characterController = Owner().GetComponent<engine::CharacterController>();
}

void PlayerControl::OnUpdate() {
  using engine::Input;
  const float v = Input::GetAxis("Vertical");
  const float h = Input::GetAxis("Horizontal");
  // With the defaults, start sets walk to 10, so the boosted frame runs at 15 and the next returns
  // to 10.
  speed = Input::GetKeyDown("Left Shift") ? speed * run : walk;
  engine::Transform& t = OwnerTransform();
  dir = t.Forward() * v + t.Right() * h;
  engine::CharacterController* controller = characterController.Get();
  if (!controller) return;
  controller->Move(dir * speed * engine::Time::DeltaTime());

  rayOrigin = t.Position() + t.Forward() * 2.f;
  engine::PhysicsHit hit;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  const bool found = physics && physics->RayCast(rayOrigin, {0, -1, 0}, 1e4f, &hit);
  // With no hit the target height is 0. Ground at 1.5 under a character at 2 gives -0.5, a
  // distance, so no time factor applies.
  const engine::Vec3 point = found ? hit.point : engine::Vec3{0};
  dirY.y = point.y - t.Position().y;
  controller->Move(dirY);
}
