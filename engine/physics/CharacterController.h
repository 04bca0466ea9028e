#pragma once
// A kinematic upright capsule that moves its object by explicit motions: it slides along and
// stands on colliders and never pushes anything; dynamic bodies bump into it. Gravity is the
// caller's: include it in the motion. Sizes in metres (not scaled by the object).
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;

class CharacterController : public Component {
 public:
  float Radius() const { return settings_.radius; }
  float Height() const { return settings_.height; }  // end to end
  void SetShape(float radius, float height);
  Vec3 Center() const { return center_; }  // capsule centre relative to the object, m
  void SetCenter(Vec3 center) { center_ = center; }
  float SlopeLimit() const { return settings_.slopeLimit; }  // degrees
  void SetSlopeLimit(float degrees);
  float SkinWidth() const { return settings_.skinWidth; }  // m
  void SetSkinWidth(float metres);

  // Moves by `motion` (m, world) as far as the colliders allow; the object follows.
  CharacterFlags Move(Vec3 motion);
  bool IsGrounded() const { return grounded_; }
  // The capsule as handed to the physics system (its position comes from the Transform).
  const CharacterSettings& Settings() const { return settings_; }
  CharacterId Handle() const { return id_; }  // None while not in a world
  // Called by a physics system that goes away before the controller.
  void OnPhysicsSystemGone() {
    system_ = nullptr;
    id_ = CharacterId::None;
  }

  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "CharacterController"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CharacterSettings settings_;
  Vec3 center_{0};
  bool grounded_ = false;
  PhysicsSystem* system_ = nullptr;
  CharacterId id_ = CharacterId::None;
  void Changed();
};

}  // namespace engine
