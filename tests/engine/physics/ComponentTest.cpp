/*
 * Tests the physics components on game objects: what is set on a Rigidbody, Collider, HingeJoint
 * or CharacterController must reach the physics world, and poses and contacts must come back. The
 * fixture puts a PhysicsSystem into a Runtime and builds the ground; tests add objects and run
 * frames of one physics step each. Contacts arrive as callbacks on behaviours and are kept by
 * ContactLog for checking afterwards. Some results are due at once, such as a body's handle on
 * activation, while others need a frame.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

// Records the contacts its object is told about.
struct ContactLog : Behaviour {
  struct Entry {
    // Names and tags are copied as text, so an entry can still be read after the other object is
    // destroyed. The collider pointers below give no such cover and may only be used while their
    // objects live.
    std::string other, otherTag;
    Component* otherCollider;
    Component* selfCollider;
    bool trigger;
    Vec3 normal;
  };
  std::vector<Entry> entries;
  void OnContactBegin(const Contact& c) override { Add(c, false); }
  void OnTriggerBegin(const Contact& c) override { Add(c, true); }
  void Add(const Contact& c, bool trigger) {
    entries.push_back(
        {c.other->Name(), c.other->Tag(), c.otherCollider, c.selfCollider, trigger, c.normal});
  }
};

// A runtime with a physics system and a static ground whose top is at y = 0.
class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The system joins before any object is made, so that components find a world: activating an
    // object creates its body at once, without a frame.
    runtime.AddSystem(&physics);
    ground = GameObject::Create("Ground");
    ground->SetTag("Floor");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    groundLog = ground->AddComponent<ContactLog>();
  }
  void TearDown() override { runtime.RemoveSystem(&physics); }

  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole count; a quotient that lands just under a whole
    // number would otherwise lose a frame.
    for (int i = 0, n = static_cast<int>(seconds / Step + 0.5f); i < n; ++i) runtime.Frame(Step);
  }

  GameObject* Box(const char* name, Vec3 position, float size = 1) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().SetPosition(position);
    o->AddComponent<Rigidbody>();
    o->AddComponent<BoxCollider>()->SetSize(Vec3{size});
    return o;
  }

  // Declared before the runtime and so destroyed after it. TearDown also takes the system out
  // while both still exist.
  PhysicsSystem physics;
  Runtime runtime;
  GameObject* ground = nullptr;
  ContactLog* groundLog = nullptr;
};

TEST_F(ComponentTest, TransformFollowsTheBodyToRest) {
  GameObject* box = Box("Box", {1, 3, 2});
  Run(3);
  const Vec3 p = box->GetTransform().Position();
  EXPECT_NEAR(p.y, 0.5f, 0.01f);
  EXPECT_NEAR(p.x, 1, 0.01f);
  EXPECT_NEAR(p.z, 2, 0.01f);
}

TEST_F(ComponentTest, ContactBeginReachesBothObjectsOnceWithTheOthersTag) {
  GameObject* box = Box("Box", {0, 1, 0});
  box->SetTag("Crate");
  auto* log = box->AddComponent<ContactLog>();
  Run(2);
  // The box lies on the ground for most of the two seconds, but only the first touch is reported.
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_EQ(log->entries[0].otherTag, "Floor");
  EXPECT_EQ(log->entries[0].otherCollider, ground->GetComponent<BoxCollider>());
  EXPECT_EQ(log->entries[0].selfCollider, box->GetComponent<BoxCollider>());
  // The normal points from the other object towards the one being told, so the two sides see
  // opposite signs: +1 for the box, -1 for the ground.
  EXPECT_NEAR(log->entries[0].normal.y, 1, 1e-3f);
  ASSERT_EQ(groundLog->entries.size(), 1u);
  EXPECT_EQ(groundLog->entries[0].other, "Box");
  EXPECT_EQ(groundLog->entries[0].otherTag, "Crate");
  EXPECT_NEAR(groundLog->entries[0].normal.y, -1, 1e-3f);
}

TEST_F(ComponentTest, SettingsMadeBeforeTheBodyExistsApplyWhenItIsCreated) {
  GameObject* o = GameObject::Create("Late");
  o->SetActive(false);
  o->GetTransform().SetPosition({0, 5, 0});
  auto* rb = o->AddComponent<Rigidbody>();
  rb->SetMass(2.5f);
  rb->SetUseGravity(false);
  rb->SetPositionLocks({.x = true});
  rb->SetVelocity({3, 0, 1});
  // An inactive object has no body. The component holds the settings, even the velocity, and hands
  // them over on activation.
  EXPECT_EQ(rb->Handle(), BodyId::None);
  o->SetActive(true);
  ASSERT_NE(rb->Handle(), BodyId::None);
  EXPECT_EQ(physics.World().Mass(rb->Handle()), 2.5f);
  Run(1);
  // The locked axis swallows the 3 m/s along x, while the 1 m/s along z carries on and covers
  // about a metre.
  EXPECT_NEAR(o->GetTransform().Position().x, 0, 1e-5f);
  EXPECT_NEAR(o->GetTransform().Position().y, 5, 1e-5f);
  EXPECT_NEAR(o->GetTransform().Position().z, 1, 0.03f);
}

// What a Rigidbody reports against what its world uses, for settings the checks replace or
// refuse: given at creation, set before the body exists, and set while it exists.
TEST_F(ComponentTest, ARigidbodyReportsTheSettingsItsWorldUses) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    BodySettings given;                   // at creation
    std::function<void(Rigidbody&)> set;  // afterwards
    BodySettings expected;                // what both the component and the world hold
  };
  const BodySettings base{.mass = 3, .drag = 0.5f, .angularDrag = 0.2f, .maxAngularSpeed = 9};
  // Copies the base settings and changes one of them, so each case states only what differs.
  auto with = [&](auto change) {
    BodySettings s = base;
    change(s);
    return s;
  };
  // There are two rules. A bad drag or speed bound is replaced by 0, while a bad mass or inertia
  // is refused and the old value stays. At creation there is no old value, so a mass of -1 becomes
  // 1.
  const Case cases[] = {
      {"a negative drag reads as 0", base, [](Rigidbody& rb) { rb.SetDrag(-2); },
       with([](BodySettings& s) { s.drag = 0; })},
      {"a NaN angular drag reads as 0", base, [&](Rigidbody& rb) { rb.SetAngularDrag(nan); },
       with([](BodySettings& s) { s.angularDrag = 0; })},
      {"a negative speed bound reads as 0", base, [](Rigidbody& rb) { rb.SetMaxAngularSpeed(-1); },
       with([](BodySettings& s) { s.maxAngularSpeed = 0; })},
      {"a zero mass is refused", base, [](Rigidbody& rb) { rb.SetMass(0); }, base},
      {"an infinite mass is refused", base, [&](Rigidbody& rb) { rb.SetMass(inf); }, base},
      {"a flat inertia is refused", base,
       [](Rigidbody& rb) {
         rb.SetInertia({1, 0, 1});
       },
       base},
      {"bad settings at creation",
       {.mass = -1, .drag = -3, .angularDrag = nan},
       [](Rigidbody&) {},
       {.mass = 1, .drag = 0, .angularDrag = 0}},
  };
  // Plain == also catches a NaN that slipped through, since NaN equals nothing, not even itself.
  auto same = [](const BodySettings& a, const BodySettings& b) {
    return a.kind == b.kind && a.mass == b.mass && a.drag == b.drag &&
           a.angularDrag == b.angularDrag && a.maxAngularSpeed == b.maxAngularSpeed &&
           a.overrideInertia == b.overrideInertia && a.useGravity == b.useGravity;
  };
  // The bad values are logged, so the console is silenced for the loop and switched on again after
  // it.
  Log::SetConsoleEnabled(false);
  for (const Case& c : cases)
    for (bool bodyFirst : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (bodyFirst ? ", set on a live body" : ", set early"));
      GameObject* o = GameObject::Create("Body");
      o->SetActive(bodyFirst);
      auto* rb = o->AddComponent<Rigidbody>(c.given);
      c.set(*rb);
      o->SetActive(true);
      EXPECT_TRUE(same(rb->Settings(), c.expected));
      EXPECT_TRUE(same(physics.World().Settings(rb->Handle()), c.expected));
      EXPECT_EQ(rb->Drag(), c.expected.drag);
      EXPECT_EQ(rb->Mass(), c.expected.mass);
      GameObject::Destroy(o);
      runtime.Frame(Step);
    }
  Log::SetConsoleEnabled(true);
}

TEST_F(ComponentTest, CollidersOnChildrenBelongToTheRigidbody) {
  GameObject* body = GameObject::Create("Body");
  body->GetTransform().SetPosition({0, 3, 0});
  auto* rb = body->AddComponent<Rigidbody>();
  GameObject* foot = GameObject::Create("Foot", &body->GetTransform());
  // The foot hangs 1 m below the body and has a radius of 0.25, so the body stops at 1.25. The
  // child has no Rigidbody of its own and uses its parent's.
  foot->GetTransform().SetLocalPosition({0, -1, 0});
  auto* sphere = foot->AddComponent<SphereCollider>();
  sphere->SetRadius(0.25f);
  auto* footLog = foot->AddComponent<ContactLog>();
  auto* bodyLog = body->AddComponent<ContactLog>();
  Run(3);
  EXPECT_EQ(sphere->AttachedRigidbody(), rb);
  EXPECT_NEAR(body->GetTransform().Position().y, 1.25f, 0.01f);
  EXPECT_NEAR(foot->GetTransform().Position().y, 0.25f, 0.01f);
  // One touch is told to the object that holds the collider and also to the one that holds the
  // Rigidbody.
  EXPECT_EQ(footLog->entries.size(), 1u);
  EXPECT_EQ(bodyLog->entries.size(), 1u);
}

TEST_F(ComponentTest, DeactivatedGroundAndDisabledColliderStopTouching) {
  GameObject* box = Box("Box", {0, 0.5f, 0});
  Run(0.5f);
  box->GetComponent<BoxCollider>()->SetEnabled(false);
  Run(0.3f);
  // Free fall for 0.3 s is about 0.44 m, which takes the box from 0.5 to near 0.06. It sinks into
  // the ground because the body lives on without its collider.
  EXPECT_LT(box->GetTransform().Position().y, 0.2f);
  GameObject* other = Box("Other", {5, 0.5f, 0});
  Run(0.3f);
  ground->SetActive(false);
  Run(0.5f);
  // Half a second of free fall is about 1.2 m, enough to pass -0.5 once the ground has gone.
  EXPECT_LT(other->GetTransform().Position().y, -0.5f);
}

TEST_F(ComponentTest, DestroyingAnObjectMidContactIsSafe) {
  GameObject* lower = Box("Lower", {0, 0.5f, 0});
  GameObject* upper = Box("Upper", {0, 1.5f, 0});
  auto* log = upper->AddComponent<ContactLog>();
  Run(0.5f);
  ASSERT_EQ(log->entries.size(), 1u);
  // The upper box must notice that its support is gone, fall 1 m and report the ground as a new
  // contact.
  GameObject::Destroy(lower);
  Run(1.5f);
  EXPECT_NEAR(upper->GetTransform().Position().y, 0.5f, 0.01f);
  ASSERT_EQ(log->entries.size(), 2u);
  EXPECT_EQ(log->entries[1].other, "Ground");
}

TEST_F(ComponentTest, TransformMovedByCodeTeleportsTheBody) {
  GameObject* box = Box("Box", {0, 0.5f, 0});
  Run(0.5f);
  // The body normally writes the transform; a change made by code has to win over it. The next
  // frame moves the body there and then steps once, so y ends slightly below 2.
  box->GetTransform().SetPosition({4, 2, -3});
  runtime.Frame(Step);
  const Vec3 p = box->GetComponent<Rigidbody>()->Position();
  EXPECT_NEAR(p.x, 4, 1e-4f);
  EXPECT_NEAR(p.z, -3, 1e-4f);
  EXPECT_LT(p.y, 2.f);
  EXPECT_GT(p.y, 1.9f);
}

TEST_F(ComponentTest, TriggerBeginReachesBothSides) {
  GameObject* zone = GameObject::Create("Zone");
  zone->SetTag("Goal");
  zone->GetTransform().SetPosition({0, 2, 0});
  zone->AddComponent<BoxCollider>()->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  GameObject* box = Box("Box", {0, 4, 0}, 0.5f);
  auto* log = box->AddComponent<ContactLog>();
  Run(2);
  ASSERT_EQ(zoneLog->entries.size(), 1u);
  EXPECT_TRUE(zoneLog->entries[0].trigger);
  // The zone spans 1.5 to 2.5 and has no Rigidbody. The box falls through it without being
  // stopped, then lands.
  ASSERT_EQ(log->entries.size(), 2u);  // the zone, then the ground
  EXPECT_EQ(log->entries[0].otherTag, "Goal");
  EXPECT_TRUE(log->entries[0].trigger);
  EXPECT_FALSE(log->entries[1].trigger);
}

TEST_F(ComponentTest, HingeJointDrivesItsSpringAndReadsItsAngle) {
  GameObject* anchor = Box("Anchor", {0, 3, 0}, 0.2f);
  anchor->GetComponent<Rigidbody>()->SetKinematic(true);
  GameObject* arm = Box("Arm", {0, 3, 0.5f});
  arm->GetComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 1});
  auto* hinge = arm->AddComponent<HingeJoint>();
  hinge->SetConnectedBody(anchor->GetComponent<Rigidbody>());
  // The arm is 1 m long and centred at z = 0.5, so this puts the pivot at its back end, on the
  // anchor.
  hinge->SetAnchor({0, 0, -0.5f});
  hinge->SetRotationAxis(Axis::Right);
  hinge->SetUseSpring(true);
  for (int i = 0; i < 150; ++i) {
    // The target goes to -40 over 50 frames and then holds for 100, so the arm is led up rather
    // than thrown and has time to settle.
    hinge->SetSpring({400, 0, -40.f * std::min(1.f, i / 50.f)});
    runtime.Frame(Step);
  }
  EXPECT_NEAR(hinge->Angle(), -40, 2);
  // At 40 degrees the centre, 0.5 m from the pivot, rises by 0.5 · sin 40°, about 0.32.
  EXPECT_GT(arm->GetTransform().Position().y, 3.25f);  // lifted: forward turned towards up
  EXPECT_EQ(hinge->Spring().targetAngle, -40.f);
}

TEST_F(ComponentTest, RayCastNamesTheColliderAndItsRigidbody) {
  GameObject* box = Box("Box", {0, 0.5f, 4});
  Run(0.1f);
  PhysicsHit hit;
  ASSERT_TRUE(physics.RayCast({0, 0.5f, 0}, Axis::Forward, 10, &hit));
  EXPECT_EQ(hit.collider, box->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.rigidbody, box->GetComponent<Rigidbody>());
  // The box is centred at z = 4, so its near face is at 3.5.
  EXPECT_NEAR(hit.distance, 3.5f, 0.01f);
}

TEST_F(ComponentTest, CharacterControllerMovesItsObjectAndStands) {
  GameObject* walker = GameObject::Create("Walker");
  walker->GetTransform().SetPosition({0, 2, 0});
  auto* cc = walker->AddComponent<CharacterController>();
  cc->SetShape(0.3f, 1.6f);
  // Move works at once and needs no frame. The steps add up to 3 m along x and 6 m down, far more
  // than the drop, so the ground must stop the fall without holding back the walk.
  for (int i = 0; i < 60; ++i) cc->Move({0.05f, -0.1f, 0});
  EXPECT_TRUE(cc->IsGrounded());
  // The transform is the capsule's centre: half of 1.6 above the ground.
  EXPECT_NEAR(walker->GetTransform().Position().y, 0.8f, 0.02f);
  EXPECT_NEAR(walker->GetTransform().Position().x, 3, 0.01f);
}

}  // namespace
}  // namespace engine::test
