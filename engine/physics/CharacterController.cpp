/*
 * Keeps a capsule in the physics world in step with its object's Transform. The capsule exists
 * there between OnEnable and OnDisable, and Move pushes the Transform into the world, lets the
 * world resolve the motion and writes the result back.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void CharacterController::OnEnable() {
  system_ = PhysicsSystem::Current();
  if (system_) id_ = system_->Attach(*this);
}

void CharacterController::OnDisable() {
  if (system_) system_->Detach(*this);
  system_ = nullptr;
  id_ = CharacterId::None;
}

// Settings reach the world only on attaching, so the capsule is taken out and put back; the handle
// held before is replaced.
void CharacterController::Changed() {
  if (!system_) return;
  system_->Detach(*this);
  id_ = system_->Attach(*this);
}

std::unique_ptr<Component> CharacterController::Clone() const {
  // The copy starts without a system or handle and gets its own when enabled.
  auto copy = std::make_unique<CharacterController>();
  copy->settings_ = settings_;
  copy->center_ = center_;
  return copy;
}

void CharacterController::SetShape(float radius, float height) {
  settings_.radius = radius;
  settings_.height = height;
  Changed();
}

void CharacterController::SetSlopeLimit(float degrees) {
  settings_.slopeLimit = degrees;
  Changed();
}

void CharacterController::SetSkinWidth(float metres) {
  settings_.skinWidth = metres;
  Changed();
}

CharacterFlags CharacterController::Move(Vec3 motion) {
  if (!system_ || id_ == CharacterId::None) return {};
  system_->Refresh();  // colliders made since the last step are in the way already
  PhysicsWorld& world = system_->World();
  Transform& t = OwnerTransform();
  // The Transform is the authority, so moves made elsewhere are picked up first. With the object
  // at (2, 0, 0) and a centre of (0, 1, 0), the capsule starts at (2, 1, 0).
  world.SetCharacterPosition(id_, t.Position() + center_);
  const CharacterFlags flags = world.MoveCharacter(id_, motion);
  grounded_ = flags.below;
  t.SetPosition(world.CharacterPosition(id_) - center_);
  return flags;
}

}  // namespace engine
