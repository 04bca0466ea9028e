#pragma once
// One stair of an EscalatorPro (the escalator sits on an ancestor). Each physics step it
// heads for the corner `nextDestination` at the escalator's speed, turning to the next corner
// on arrival, and is swept there as a kinematic body so that what stands on it rides along
// and what it meets is pushed. On the hidden return path it can lose its renderer and its
// collider (the escalator's disableMesh and disableCollider).
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ingame/gimmicks/EscalatorPro.h"

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

class Stair : public GimmickBehaviour {
 public:
  using Destination = EscalatorPro::Destination;
  // Corners closer than this count as reached (metres).
  static constexpr float ArrivalTolerance = 1e-5f;

  engine::Rigidbody* body = nullptr;  // found at start; the stair stands still without one
  engine::Ref<Stair> connectedStair;  // the neighbour in travel order, set by the escalator
  Destination nextDestination = Destination::ToSlopeStartPoint;  // the corner it travels to

  // Aims at the point of nextDestination.
  void BeginTween();
  // Heads back to the corner it came from: one corner on in the escalator's (new) direction,
  // so one back when it has just turned to reversed, then aims there.
  void ReverseDirection();
  // Where it is along the loop, in the escalator's local space (m).
  engine::Vec3 LocalPoint() const { return localPoint_; }

  const char* TypeName() const override { return "Stair"; }

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  void UpdateVisibility();

  engine::Ref<EscalatorPro> escalator;
  engine::MeshRenderer* mesh = nullptr;
  engine::Collider* col = nullptr;
  engine::Vec3 targetPos{0};  // local point of the corner it is aiming at
  // The stair's own record of where it was sent, in the escalator's space: read back from the
  // Transform the position would carry the rounding of two conversions, and corners are
  // matched to within ArrivalTolerance.
  engine::Vec3 localPoint_{0};
};
