#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
  return depth;
}

Vec3 Abs(Vec3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Scales a collider's shape by its object's scale (object units to metres).
void ApplyScale(ColliderSettings& s, Vec3 scale) {
  const Vec3 a = Abs(scale);
  switch (s.shape) {
    case ShapeKind::Box:
      s.size *= a;
      break;
    case ShapeKind::Sphere:
      s.radius *= std::max({a.x, a.y, a.z});
      break;
    case ShapeKind::Capsule: {
      const int d = std::clamp(s.direction, 0, 2);
      s.height *= a[d];
      s.radius *= std::max(a[(d + 1) % 3], a[(d + 2) % 3]);
      break;
    }
    case ShapeKind::Mesh:
      for (Vec3& v : s.vertices) v *= scale;
      break;
  }
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

PhysicsSystem::PhysicsSystem(const PhysicsSettings& settings) : world_(settings) {}

PhysicsSystem::~PhysicsSystem() {
  for (Rigidbody* b : bodies_) {
    b->system_ = nullptr;
    b->body_ = BodyId::None;
  }
  for (Collider* c : colliders_) {
    c->system_ = nullptr;
    c->id_ = ColliderId::None;
    c->staticBody_ = BodyId::None;
    c->attached_ = nullptr;
  }
  for (HingeJoint* j : joints_) {
    j->system_ = nullptr;
    j->id_ = HingeId::None;
  }
  for (CharacterController* c : characters_) {
    c->system_ = nullptr;
    c->id_ = CharacterId::None;
  }
}

PhysicsSystem* PhysicsSystem::Current() {
  return Runtime::Exists() ? Runtime::Get().GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::Attach(Rigidbody& rb) {
  const Transform& t = rb.OwnerTransform();
  BodySettings s = rb.settings_;
  s.position = t.Position();
  s.rotation = t.Rotation();
  rb.system_ = this;
  rb.body_ = world_.CreateBody(s);
  rb.syncedVersion_ = t.Version();
  world_.SetVelocity(rb.body_, rb.velocity_);
  world_.SetAngularVelocity(rb.body_, rb.angularVelocity_);
  rb.velocity_ = rb.angularVelocity_ = Vec3{0};
  bodies_.push_back(&rb);
  dirty_ = true;
}

void PhysicsSystem::Detach(Rigidbody& rb) {
  // The world drops the body's colliders and hinges with it; they find a new home later.
  for (Collider* c : colliders_) {
    if (c->attached_ != &rb) continue;
    byCollider_.erase(c->id_);
    c->id_ = ColliderId::None;
    c->attached_ = nullptr;
  }
  for (HingeJoint* j : joints_)
    if (j->settings_.body == rb.body_ || j->settings_.connected == rb.body_) j->id_ = HingeId::None;
  world_.DestroyBody(rb.body_);
  rb.body_ = BodyId::None;
  rb.system_ = nullptr;
  Erase(bodies_, &rb);
  dirty_ = true;
}

void PhysicsSystem::Attach(Collider& c) {
  c.system_ = this;
  colliders_.push_back(&c);
  dirty_ = true;
}

void PhysicsSystem::Detach(Collider& c) {
  Unplace(c);
  c.system_ = nullptr;
  Erase(colliders_, &c);
}

void PhysicsSystem::Rebuild(Collider& c) {
  Unplace(c);
  dirty_ = true;
}

void PhysicsSystem::Attach(HingeJoint& j) {
  j.system_ = this;
  joints_.push_back(&j);
  dirty_ = true;
}

void PhysicsSystem::Detach(HingeJoint& j) {
  Unplace(j);
  j.system_ = nullptr;
  Erase(joints_, &j);
}

void PhysicsSystem::Rebuild(HingeJoint& j) {
  Unplace(j);
  dirty_ = true;
}

void PhysicsSystem::Attach(CharacterController& cc) {
  CharacterSettings s = cc.settings_;
  s.position = cc.OwnerTransform().Position() + cc.center_;
  cc.system_ = this;
  cc.id_ = world_.CreateCharacter(s);
  characters_.push_back(&cc);
}

void PhysicsSystem::Detach(CharacterController& cc) {
  world_.DestroyCharacter(cc.id_);
  cc.id_ = CharacterId::None;
  cc.system_ = nullptr;
  Erase(characters_, &cc);
}

Rigidbody* PhysicsSystem::OwningBody(const Collider& c) const {
  for (const Transform* t = &c.OwnerTransform(); t; t = t->Parent())
    for (Rigidbody* rb : t->Owner().GetComponents<Rigidbody>())
      if (rb->system_ == this && rb->body_ != BodyId::None) return rb;
  return nullptr;
}

void PhysicsSystem::Place(Collider& c) {
  ColliderSettings s;
  c.DescribeShape(s);
  s.isTrigger = c.trigger_;
  s.friction = c.friction_;
  s.bounciness = c.bounciness_;
  const Transform& ct = c.OwnerTransform();
  const Vec3 scale = ct.LossyScale();
  ApplyScale(s, scale);
  const Vec3 center = c.center_ * scale;
  Rigidbody* rb = OwningBody(c);
  if (rb) {
    const Transform& bt = rb->OwnerTransform();
    const Quat inverse = glm::inverse(bt.Rotation());
    s.rotation = glm::normalize(inverse * ct.Rotation());
    s.center = inverse * (ct.Position() + ct.Rotation() * center - bt.Position());
    c.id_ = world_.AddCollider(rb->body_, s);
  } else {
    c.staticBody_ = world_.CreateBody(
        {.kind = BodyKind::Static, .position = ct.Position(), .rotation = ct.Rotation()});
    s.center = center;
    c.id_ = world_.AddCollider(c.staticBody_, s);
    c.syncedVersion_ = ct.Version();
  }
  c.attached_ = rb;
  byCollider_[c.id_] = &c;
}

void PhysicsSystem::Unplace(Collider& c) {
  if (c.id_ != ColliderId::None) {
    byCollider_.erase(c.id_);
    world_.RemoveCollider(c.id_);
  }
  if (c.staticBody_ != BodyId::None) world_.DestroyBody(c.staticBody_);
  c.id_ = ColliderId::None;
  c.staticBody_ = BodyId::None;
  c.attached_ = nullptr;
}

void PhysicsSystem::Place(HingeJoint& j) {
  Rigidbody* own = j.Owner().GetComponent<Rigidbody>();
  if (!own || own->system_ != this || own->body_ == BodyId::None) return;
  Rigidbody* other = j.connected_.Get();
  if (other && (other->system_ != this || other->body_ == BodyId::None)) return;
  HingeSettings s = j.settings_;
  s.body = own->body_;
  s.connected = other ? other->body_ : BodyId::None;
  s.anchor *= j.OwnerTransform().LossyScale();
  j.settings_.body = s.body;
  j.settings_.connected = s.connected;
  j.id_ = world_.CreateHinge(s);
}

void PhysicsSystem::Unplace(HingeJoint& j) {
  if (j.id_ != HingeId::None) world_.DestroyHinge(j.id_);
  j.id_ = HingeId::None;
}

void PhysicsSystem::Refresh() {
  if (!dirty_) return;
  dirty_ = false;
  PushTransforms();
  for (Collider* c : colliders_) {
    Rigidbody* want = OwningBody(*c);
    if (c->id_ != ColliderId::None && c->attached_ == want) continue;
    Unplace(*c);
    Place(*c);
  }
  for (HingeJoint* j : joints_)
    if (j->id_ == HingeId::None) Place(*j);
}

void PhysicsSystem::PushTransforms() {
  for (Rigidbody* rb : bodies_) {
    const Transform& t = rb->OwnerTransform();
    if (t.Version() == rb->syncedVersion_) continue;
    rb->syncedVersion_ = t.Version();
    const Vec3 p = t.Position();
    const Quat q = t.Rotation();
    if (p == world_.Position(rb->body_) && q == world_.Rotation(rb->body_)) continue;
    if (world_.Kind(rb->body_) == BodyKind::Kinematic)
      world_.MoveKinematic(rb->body_, p, q);
    else
      world_.SetPose(rb->body_, p, q);
  }
  for (Collider* c : colliders_) {
    if (c->staticBody_ == BodyId::None) continue;
    const Transform& t = c->OwnerTransform();
    if (t.Version() == c->syncedVersion_) continue;
    c->syncedVersion_ = t.Version();
    world_.SetPose(c->staticBody_, t.Position(), t.Rotation());
  }
}

void PhysicsSystem::PullTransforms() {
  std::vector<std::pair<int, Rigidbody*>> moving;
  for (Rigidbody* rb : bodies_)
    if (world_.Kind(rb->body_) == BodyKind::Dynamic && !world_.IsSleeping(rb->body_))
      moving.emplace_back(Depth(rb->OwnerTransform()), rb);
  std::stable_sort(moving.begin(), moving.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, rb] : moving) {
    Transform& t = rb->OwnerTransform();
    t.SetPosition(world_.Position(rb->body_));
    t.SetRotation(world_.Rotation(rb->body_));
  }
  for (Rigidbody* rb : bodies_) rb->syncedVersion_ = rb->OwnerTransform().Version();
}

void PhysicsSystem::FixedStep(float dt) {
  PushTransforms();
  Refresh();
  world_.Step(dt);
  PullTransforms();
  const std::vector<ContactEvent> events = world_.ContactsBegun();
  for (const ContactEvent& e : events) Deliver(e);
}

void PhysicsSystem::Deliver(const ContactEvent& e) {
  auto tell = [&](ColliderId selfId, ColliderId otherId, Vec3 normal, Vec3 relative) {
    auto self = byCollider_.find(selfId);
    auto other = byCollider_.find(otherId);
    if (self == byCollider_.end() || other == byCollider_.end()) return;
    Collider* mine = self->second;
    Collider* theirs = other->second;
    Contact contact{&theirs->Owner(), theirs, mine, e.point, normal, relative};
    std::vector<GameObject*> targets{&mine->Owner()};
    if (mine->attached_ && &mine->attached_->Owner() != &mine->Owner())
      targets.push_back(&mine->attached_->Owner());
    for (GameObject* target : targets)
      for (Behaviour* b : target->GetComponents<Behaviour>()) {
        if (!b->IsActiveAndEnabled()) continue;
        Runtime::Guarded("a contact handler", [&] {
          if (e.trigger)
            b->OnTriggerBegin(contact);
          else
            b->OnContactBegin(contact);
        });
      }
  };
  tell(e.a, e.b, e.normal, e.relativeVelocity);
  tell(e.b, e.a, -e.normal, -e.relativeVelocity);
}

PhysicsHit PhysicsSystem::Translate(const RayHit& hit) const {
  PhysicsHit out;
  auto it = byCollider_.find(hit.collider);
  if (it != byCollider_.end()) {
    out.collider = it->second;
    out.rigidbody = it->second->attached_;
  }
  out.point = hit.point;
  out.normal = hit.normal;
  out.distance = hit.distance;
  return out;
}

bool PhysicsSystem::RayCast(Vec3 origin, Vec3 direction, float maxDistance, PhysicsHit* hit,
                            bool includeTriggers) {
  Refresh();
  RayHit raw;
  if (!world_.RayCast(origin, direction, maxDistance, &raw, includeTriggers)) return false;
  if (hit) *hit = Translate(raw);
  return true;
}

std::vector<PhysicsHit> PhysicsSystem::RayCastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                  bool includeTriggers) {
  Refresh();
  std::vector<PhysicsHit> out;
  for (const RayHit& hit : world_.RayCastAll(origin, direction, maxDistance, includeTriggers))
    out.push_back(Translate(hit));
  return out;
}

}  // namespace engine
