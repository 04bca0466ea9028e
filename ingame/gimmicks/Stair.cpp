/*
 * Moves one stair around its escalator's loop in physics steps. Start finds the escalator and
 * records the stair's place in the escalator's local space; each step then chooses the next corner
 * on arrival, advances the recorded point and writes it out as a world position. Speed and the
 * stopped flag are read from the escalator every step, so changes take hold at once, while a turn
 * of direction comes through ReverseDirection.
 */
#include "ingame/gimmicks/Stair.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace {

// `from` moved towards `to` by at most `maxDistance` (m); exactly `to` once within reach.
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxDistance) {
  const engine::Vec3 delta = to - from;
  const float distance = glm::length(delta);
  if (distance <= maxDistance || distance == 0) return to;
  // With 10 m to go and 2 m allowed, the factor is 0.2 and the point moves 2 m.
  return from + delta * (maxDistance / distance);
}

}  // namespace

void Stair::OnStart() {
  body = Owner().GetComponent<engine::Rigidbody>();
  mesh = Owner().GetComponent<engine::MeshRenderer>();
  col = Owner().GetComponent<engine::Collider>();
  engine::Transform* parent = OwnerTransform().Parent();
  escalator.Reset(parent ? parent->Owner().GetComponentInParent<EscalatorPro>() : nullptr);
  if (!escalator) {
    Refuse("has no EscalatorPro above it; it stands still");
    return;
  }
  if (!body) Refuse("has no body; it stands still");
  localPoint_ = escalator->OwnerTransform().InverseTransformPoint(OwnerTransform().Position());
  // The corner is authored for forward travel. A stair between corners 1 and 2 is written with 2,
  // so on a reversed escalator it must set off towards 1.
  if (escalator->reversed) nextDestination = EscalatorPro::Advance(nextDestination, true);
  BeginTween();
}

void Stair::BeginTween() {
  if (EscalatorPro* e = escalator.Get())
    targetPos = e->GetTargetPointFromDestination(nextDestination);
}

void Stair::ReverseDirection() {
  EscalatorPro* e = escalator.Get();
  // The escalator's flag has already changed here: a stair heading for 3 now heads for 2, and
  // after another turn for 3 again.
  nextDestination = EscalatorPro::Advance(nextDestination, e ? e->reversed : true);
  BeginTween();
}

void Stair::OnFixedStep() {
  EscalatorPro* e = escalator.Get();
  if (!e || !body || !e->HasLoop()) return;
  UpdateVisibility();
  const engine::Vec3 corner = e->GetTargetPointFromDestination(nextDestination);
  // MoveTowards ends exactly on the corner, so this matches in the step after arrival. Reach left
  // over at a corner is dropped, not carried into the next stretch.
  if (glm::length(localPoint_ - corner) < ArrivalTolerance) {
    nextDestination = EscalatorPro::Advance(nextDestination, e->reversed);
    BeginTween();
  }
  if (e->stopped) return;
  // At speed 0.15 and a step of 0.02 s the reach is 0.15 × 0.02 × 3 = 0.009 m.
  localPoint_ = MoveTowards(localPoint_, targetPos, e->speed * engine::Time::FixedDeltaTime() * 3);
  // A kinematic body follows its Transform with a sweep in the physics step that follows.
  OwnerTransform().SetPosition(e->OwnerTransform().TransformPoint(localPoint_));
}

void Stair::UpdateVisibility() {
  const EscalatorPro& e = *escalator;
  // Forwards, a stair is hidden while heading for 4 and 5 and shown from 6; reversed, it is hidden
  // while heading for 4 and shown from 3. Other corners change nothing, so the last state holds.
  const int d = static_cast<int>(nextDestination);
  bool show;
  if (!e.reversed && (d == 4 || d == 5))
    show = false;
  else if (!e.reversed && (d == 6 || d == 7))
    show = true;
  else if (e.reversed && d == 4)
    show = false;
  else if (e.reversed && (d == 2 || d == 3))
    show = true;
  else
    return;
  if (e.disableMesh && mesh) mesh->SetEnabled(show);
  if (e.disableCollider && col) col->SetEnabled(show);
}
