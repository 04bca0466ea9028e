/*
 * Keeps scene components and the physics world in step by holding one record per registered
 * component and comparing it with the scene. Registering or rebuilding mostly just edits these
 * records and sets dirty_; PlaceChanged later creates the colliders and hinges, once their bodies
 * have handles. Transform version numbers show which poses must be pushed into the world, and the
 * versions are read again after a step has written poses back. The byHandle_ map leads from world
 * collider ids to components, for contacts and ray hits alike. An entry must therefore leave that
 * map as soon as its collider leaves the world.
 */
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

// Counts ancestors: a root object has depth 0 and its child 1. PullTransforms orders its writes by
// this.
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
  // Sizes use the absolute scale, so a mirrored object with scale -2 gets a shape twice as large
  // rather than a negative one. Mesh vertices below use the signed scale and really are mirrored.
  const Vec3 a = Abs(scale);
  switch (s.shape) {
    case ShapeKind::Box:
      s.size *= a;
      break;
    case ShapeKind::Sphere:
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, 3, 2)
      // becomes 1.5.
      s.radius *= std::max({a.x, a.y, a.z});
      break;
    case ShapeKind::Capsule: {
      // The clamp keeps the index inside the vector. For direction 1 and scale (2, 3, 1), the
      // height grows by 3 and the radius by 2, the larger of the two axes across the capsule.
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

template <class Entry, class Component>
void EraseEntry(std::vector<std::unique_ptr<Entry>>& list,
                std::unordered_map<const Component*, Entry*>& index, const Component* c) {
  // Erasing from the list frees the entry, so its raw pointer leaves the index first. Other
  // entries keep their heap addresses and their attach order while the vector closes the gap.
  index.erase(c);
  list.erase(std::remove_if(list.begin(), list.end(),
                            [c](const std::unique_ptr<Entry>& e) { return e->component == c; }),
             list.end());
}

// The world placement of a parent Transform, kept while a run of bodies shares that parent:
// a body's world pose becomes its local pose with the parent's maths done once.
class ParentFrame {
 public:
  // Turns a world pose into the local pose under the current parent. With a parent at (10, 0, 0)
  // and scale 2, world position (14, 0, 0) becomes local (2, 0, 0).
  void WriteBack(Transform& t, Vec3 position, Quat rotation) {
    Transform* parent = t.Parent();
    if (!parent) {
      t.SetLocalPosition(position);
      t.SetLocalRotation(rotation);
      return;
    }
    // The cache is keyed by the parent's address alone and does not notice when that parent moves,
    // so callers must call Forget after a possible change.
    if (parent != parent_) {
      parent_ = parent;
      inverse_ = glm::inverse(parent->LocalToWorldMatrix());
      inverseRotation_ = glm::inverse(parent->Rotation());
    }
    t.SetLocalPosition(Vec3(inverse_ * Vec4(position, 1)));
    t.SetLocalRotation(inverseRotation_ * rotation);
  }
  // A written body may be the parent of the next one: forget what was computed.
  void Forget() { parent_ = nullptr; }

 private:
  const Transform* parent_ = nullptr;
  Mat4 inverse_{1};
  Quat inverseRotation_{1, 0, 0, 0};
};

}  // namespace

PhysicsSystem::PhysicsSystem(const PhysicsSettings& settings) : world_(settings) {}

// Runs before the members are destroyed, so world_ still exists during these calls. The loops walk
// the live lists, so OnPhysicsSystemGone must not call Detach.
PhysicsSystem::~PhysicsSystem() {
  for (BodyEntry& b : bodies_) b.component->OnPhysicsSystemGone();
  for (auto& c : colliders_) c->component->OnPhysicsSystemGone();
  for (auto& j : joints_) j->component->OnPhysicsSystemGone();
  for (CharacterController* c : characters_) c->OnPhysicsSystemGone();
}

PhysicsSystem* PhysicsSystem::Current() {
  return Runtime::Exists() ? Runtime::Get().GetSystem<PhysicsSystem>() : nullptr;
}

BodyId PhysicsSystem::Attach(Rigidbody& rb) {
  const Transform& t = rb.OwnerTransform();
  BodySettings s = rb.Settings();
  s.position = t.Position();
  s.rotation = t.Rotation();
  const BodyId id = world_.CreateBody(s);
  // Storing the version just used keeps PushTransforms from sending the same pose again.
  bodies_.push_back({&rb, id, t.Version()});
  // Colliders on this object or below it may now belong to the new body, so their owners must be
  // looked up again.
  dirty_ = true;
  return id;
}

// Needs rb.Handle() to still return the body's id. Handles are cleared before DestroyBody so that
// a later Unplace does not remove the same collider or hinge twice. The next PlaceChanged then
// puts each collider under another body or makes it static.
void PhysicsSystem::Detach(Rigidbody& rb) {
  const BodyId id = rb.Handle();
  // The world drops the body's colliders and hinges with it; they find a new home later.
  for (auto& c : colliders_) {
    if (c->attached != &rb) continue;
    byHandle_.erase(c->id);
    c->id = ColliderId::None;
    c->attached = nullptr;
  }
  for (auto& j : joints_)
    if (j->body == id || j->connected == id) j->id = HingeId::None;
  world_.DestroyBody(id);
  bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(),
                               [&rb](const BodyEntry& b) { return b.component == &rb; }),
                bodies_.end());
  dirty_ = true;
}

void PhysicsSystem::Attach(Collider& c) {
  colliders_.push_back(std::make_unique<ColliderEntry>(ColliderEntry{&c}));
  colliderOf_[&c] = colliders_.back().get();
  dirty_ = true;
}

void PhysicsSystem::Detach(Collider& c) {
  auto it = colliderOf_.find(&c);
  if (it == colliderOf_.end()) return;
  Unplace(*it->second);
  EraseEntry(colliders_, colliderOf_, &c);
}

// Dropping the id is what makes PlaceChanged pick the collider up again, with freshly read
// settings and scale. HandleOf returns None in between.
void PhysicsSystem::Rebuild(Collider& c) {
  auto it = colliderOf_.find(&c);
  if (it == colliderOf_.end()) return;
  Unplace(*it->second);
  dirty_ = true;
}

ColliderId PhysicsSystem::HandleOf(const Collider& c) const {
  auto it = colliderOf_.find(&c);
  return it == colliderOf_.end() ? ColliderId::None : it->second->id;
}

// Null can mean unregistered, not yet placed or static; HandleOf tells a placed static collider
// from the other two.
Rigidbody* PhysicsSystem::BodyOf(const Collider& c) const {
  auto it = colliderOf_.find(&c);
  return it == colliderOf_.end() ? nullptr : it->second->attached;
}

void PhysicsSystem::Attach(HingeJoint& j) {
  joints_.push_back(std::make_unique<JointEntry>(JointEntry{&j}));
  jointOf_[&j] = joints_.back().get();
  dirty_ = true;
}

void PhysicsSystem::Detach(HingeJoint& j) {
  auto it = jointOf_.find(&j);
  if (it == jointOf_.end()) return;
  Unplace(*it->second);
  EraseEntry(joints_, jointOf_, &j);
}

void PhysicsSystem::Rebuild(HingeJoint& j) {
  auto it = jointOf_.find(&j);
  if (it == jointOf_.end()) return;
  Unplace(*it->second);
  dirty_ = true;
}

HingeId PhysicsSystem::HandleOf(const HingeJoint& j) const {
  auto it = jointOf_.find(&j);
  return it == jointOf_.end() ? HingeId::None : it->second->id;
}

CharacterId PhysicsSystem::Attach(CharacterController& cc) {
  CharacterSettings s = cc.Settings();
  // The centre offset is added in world axes, without the object's rotation or scale.
  s.position = cc.OwnerTransform().Position() + cc.Center();
  characters_.push_back(&cc);
  return world_.CreateCharacter(s);
}

void PhysicsSystem::Detach(CharacterController& cc) {
  world_.DestroyCharacter(cc.Handle());
  characters_.erase(std::remove(characters_.begin(), characters_.end(), &cc), characters_.end());
}

// Searches from the collider's own object up to the root and takes the nearest body. Bodies
// without a handle are passed over, so the search can go on to one higher up.
Rigidbody* PhysicsSystem::OwningBody(const Collider& c) const {
  for (const Transform* t = &c.OwnerTransform(); t; t = t->Parent())
    for (Rigidbody* rb : t->Owner().GetComponents<Rigidbody>())
      if (rb->Handle() != BodyId::None) return rb;
  return nullptr;
}

// Converts the collider's settings into the space of the body that will carry it. Scale is baked
// into the shape here, while later pose updates pass only position and rotation.
void PhysicsSystem::Place(ColliderEntry& e) {
  Collider& c = *e.component;
  ColliderSettings s = c.Settings();
  const Transform& ct = c.OwnerTransform();
  const Vec3 scale = ct.LossyScale();
  ApplyScale(s, scale);
  const Vec3 center = s.center * scale;
  Rigidbody* rb = OwningBody(c);
  if (rb) {
    const Transform& bt = rb->OwnerTransform();
    const Quat inverse = glm::inverse(bt.Rotation());
    s.rotation = glm::normalize(inverse * ct.Rotation());
    // Goes through world space to get the centre in body axes. With no rotation and scale 1, a
    // body at x 10, a collider object at x 12 and a centre of x 1 give an offset of 3.
    s.center = inverse * (ct.Position() + ct.Rotation() * center - bt.Position());
    e.id = world_.AddCollider(rb->Handle(), s);
  } else {
    // Without a rigidbody the collider gets a static body of its own at its object's pose, so the
    // centre needs scaling only.
    e.staticBody = world_.CreateBody(
        {.kind = BodyKind::Static, .position = ct.Position(), .rotation = ct.Rotation()});
    s.center = center;
    e.id = world_.AddCollider(e.staticBody, s);
    e.syncedVersion = ct.Version();
  }
  e.attached = rb;
  byHandle_[e.id] = &e;
}

// Undoes Place and resets the entry, so calling it on an unplaced entry does nothing. A shared
// rigidbody is left alone; only the collider's own static body is destroyed.
void PhysicsSystem::Unplace(ColliderEntry& e) {
  if (e.id != ColliderId::None) {
    byHandle_.erase(e.id);
    world_.RemoveCollider(e.id);
  }
  if (e.staticBody != BodyId::None) world_.DestroyBody(e.staticBody);
  e.id = ColliderId::None;
  e.staticBody = BodyId::None;
  e.attached = nullptr;
}

void PhysicsSystem::Place(JointEntry& e) {
  HingeJoint& j = *e.component;
  Rigidbody* own = j.Owner().GetComponent<Rigidbody>();
  // Returning with the id still None leaves the joint waiting. Attaching the missing body sets
  // dirty_, which brings the joint back here.
  if (!own || own->Handle() == BodyId::None) return;
  Rigidbody* other = j.ConnectedBody();
  if (other && other->Handle() == BodyId::None) return;
  HingeSettings s = j.Settings();
  s.body = own->Handle();
  s.connected = other ? other->Handle() : BodyId::None;
  s.anchor *= j.OwnerTransform().LossyScale();
  // Both ids are remembered so that Detach of either body can find this hinge and clear its id.
  e.body = s.body;
  e.connected = s.connected;
  e.id = world_.CreateHinge(s);
}

void PhysicsSystem::Unplace(JointEntry& e) {
  if (e.id != HingeId::None) world_.DestroyHinge(e.id);
  e.id = HingeId::None;
}

void PhysicsSystem::Refresh() {
  if (!dirty_) return;
  // Poses go first so that new colliders and hinges are added to bodies that already stand where
  // their Transforms do.
  PushTransforms();
  PlaceChanged();
}

void PhysicsSystem::PlaceChanged() {
  dirty_ = false;
  for (auto& c : colliders_) {
    Rigidbody* want = OwningBody(*c->component);
    // Both tests are needed. A static collider that gains a parent body has an id but the wrong
    // owner, while one whose body was detached may want null and have null, yet has no id.
    if (c->id != ColliderId::None && c->attached == want) continue;
    Unplace(*c);
    Place(*c);
  }
  for (auto& j : joints_)
    if (j->id == HingeId::None) Place(*j);
}

void PhysicsSystem::PushTransforms() {
  for (BodyEntry& b : bodies_) {
    const Transform& t = b.component->OwnerTransform();
    const uint64_t version = t.Version();
    if (version == b.syncedVersion) continue;
    b.syncedVersion = version;
    const Vec3 p = t.Position();
    const Quat q = t.Rotation();
    // A new version does not prove a new pose, for example after a move and a move back, so
    // unchanged bodies are left undisturbed.
    if (p == world_.Position(b.id) && q == world_.Rotation(b.id)) continue;
    if (world_.Kind(b.id) == BodyKind::Kinematic)
      world_.MoveKinematic(b.id, p, q);
    else
      world_.SetPose(b.id, p, q);
  }
  for (auto& c : colliders_) {
    // Colliders carried by a rigidbody have no static body and follow that body's pose instead.
    if (c->staticBody == BodyId::None) continue;
    const Transform& t = c->component->OwnerTransform();
    const uint64_t version = t.Version();
    if (version == c->syncedVersion) continue;
    c->syncedVersion = version;
    world_.SetPose(c->staticBody, t.Position(), t.Rotation());
  }
}

// Collects the poses of awake bodies, sorts them by depth and writes them to the Transforms. A
// child's local pose depends on its parent's new world pose, so writing a child first would leave
// it displaced once the parent moved.
void PhysicsSystem::PullTransforms() {
  // Parents first: a body's object may sit below another body's. Depths rarely change, so
  // the list is nearly sorted and an insertion sort keeps it in attach order within a depth.
  pulls_.clear();
  Pull pull{};
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (world_.AwakePose(bodies_[i].id, pull.position, pull.rotation)) {
      pull.depth = Depth(bodies_[i].component->OwnerTransform());
      pull.entry = i;
      pulls_.push_back(pull);
    }
  for (size_t i = 1; i < pulls_.size(); ++i)
    for (size_t k = i; k > 0 && pulls_[k - 1].depth > pulls_[k].depth; --k)
      std::swap(pulls_[k - 1], pulls_[k]);
  ParentFrame frame;
  int depth = -1;
  for (const Pull& pull : pulls_) {
    // Bodies of equal depth cannot be each other's ancestors, so the cached parent stays correct
    // within a level. A deeper level may hang from a body that was just written.
    if (pull.depth != depth) frame.Forget();
    depth = pull.depth;
    frame.WriteBack(bodies_[pull.entry].component->OwnerTransform(), pull.position, pull.rotation);
  }
  if (pulls_.empty()) return;
  // Read after the last write, so the next PushTransforms does not mistake the step's own results
  // for moves made by game code.
  for (BodyEntry& b : bodies_) b.syncedVersion = b.component->OwnerTransform().Version();
}

void PhysicsSystem::FixedStep(float dt) {
  PushTransforms();
  if (dirty_) PlaceChanged();
  world_.Step(dt);
  // Comes before contact delivery, so handlers read Transforms that already hold the poses from
  // this step.
  PullTransforms();
  // Handlers may destroy or deactivate anything; only a step rewrites the list.
  const std::vector<ContactEvent>& events = world_.ContactsBegun();
  for (size_t i = 0; i < events.size(); ++i) Deliver(events[i]);
}

// Reports the contact once from each side, with the normal and relative velocity negated for the
// second. Each side looks both ids up again, because handlers on the first side may have removed a
// collider; the second side is then skipped.
void PhysicsSystem::Deliver(const ContactEvent& e) {
  auto tell = [&](ColliderId selfId, ColliderId otherId, Vec3 normal, Vec3 relative) {
    auto self = byHandle_.find(selfId);
    auto other = byHandle_.find(otherId);
    if (self == byHandle_.end() || other == byHandle_.end()) return;
    Collider* mine = self->second->component;
    Collider* theirs = other->second->component;
    Rigidbody* body = self->second->attached;
    Contact contact{&theirs->Owner(), theirs, mine, e.point, normal, relative};
    GameObject* targets[2] = {&mine->Owner(), nullptr};
    // A collider on a child object also informs the object that holds its body. The comparison
    // avoids calling the same behaviours twice when both are one object.
    if (body && &body->Owner() != &mine->Owner()) targets[1] = &body->Owner();
    for (GameObject* target : targets) {
      if (!target) continue;
      for (Behaviour* b : target->GetComponents<Behaviour>()) {
        // Checked right before each call, since an earlier handler may have switched this
        // behaviour off.
        if (!b->IsActiveAndEnabled()) continue;
        Runtime::Guarded("a contact handler", [&] {
          if (e.trigger)
            b->OnTriggerBegin(contact);
          else
            b->OnContactBegin(contact);
        });
      }
    }
  };
  tell(e.a, e.b, e.normal, e.relativeVelocity);
  tell(e.b, e.a, -e.normal, -e.relativeVelocity);
}

// If the collider is no longer registered, both pointers stay null while point, normal and
// distance are still filled in.
PhysicsHit PhysicsSystem::Translate(const RayHit& hit) const {
  PhysicsHit out;
  auto it = byHandle_.find(hit.collider);
  if (it != byHandle_.end()) {
    out.collider = it->second->component;
    out.rigidbody = it->second->attached;
  }
  out.point = hit.point;
  out.normal = hit.normal;
  out.distance = hit.distance;
  return out;
}

bool PhysicsSystem::RayCast(Vec3 origin, Vec3 direction, float maxDistance, PhysicsHit* hit,
                            bool includeTriggers) {
  // Places colliders attached or rebuilt since the last step, so the ray can hit them already.
  Refresh();
  RayHit raw;
  if (!world_.RayCast(origin, direction, maxDistance, &raw, includeTriggers)) return false;
  if (hit) *hit = Translate(raw);
  return true;
}

// Keeps the world's order, nearest hit first, and returns an empty list on a miss.
std::vector<PhysicsHit> PhysicsSystem::RayCastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                  bool includeTriggers) {
  Refresh();
  std::vector<PhysicsHit> out;
  for (const RayHit& hit : world_.RayCastAll(origin, direction, maxDistance, includeTriggers))
    out.push_back(Translate(hit));
  return out;
}

}  // namespace engine
