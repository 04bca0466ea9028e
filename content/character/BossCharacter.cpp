// The boss.
//
// Layout: every body part is a direct child of "Rig", built standing straight with the arms
// down, facing the rig's forward axis (+z locally), its right +x. Heights are above the soles.
// Every hinge sits on the lower or outer part, connects to the part it hangs from and turns
// about the rig's left axis (-x), as the player's do; angle 0 is the standing pose:
//   waist (torso on hips)   + leans the torso back
//   thigh (thigh on hips)   + lifts the knee forward
//   knee  (shin on thigh)   - bends the knee
//   ankle (foot on shin)    + lifts the toes, so on a planted foot + leans the body forward
//   shoulder (arm on torso) + swings the arm forward and up
// The springs hold that pose stiffly (the body above the ankles deflects them well under a
// degree); the puppet leans the ankles and rights the hips (ingame/BossPuppet.h). The head is
// part of the torso's body. High-friction feet 0.44 m long, centred under the ankles, keep the
// boss planted: its centre of mass may drift 0.22 m before it tips over a heel or a toe.
//
// The make-up is tuned against the player's hits: the character weighs about 20 kg and flies
// at a few metres a second, so the boss is light and top-heavy (half its mass in the torso).
// Standing, it shrugs off 16 N·s at the chest and goes over at 20 (BossPuppetTest); the
// character's legs swinging into its head knock it over, a stumble against its shins does not.
#include "content/character/BossCharacter.h"

#include <cmath>
#include <string>

#include "content/widgets/Palette.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "ingame/BossPuppet.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeDesc;
using engine::Transform;
using engine::Vec3;

// The look: one bold colour apart from the player's orange, a lighter head, darker hands and
// feet, a gold crown and belt.
const Color BodyColor = Color::Hex(0x7b3fe4);
const Color HipsColor = Color::Hex(0x5b2bb5);
const Color HeadColor = Color::Hex(0xcdb8ff);
const Color DarkColor = Color::Hex(0x3b1d78);
const Color GoldColor = widgets::Yellow;
const Color EyeColor = widgets::Slate;
const Color EyeWhite = Color::Hex(0xffffff);

// Joint heights (m above the soles) and half spacings (m).
constexpr float AnkleY = 0.12f, KneeY = 0.62f, HipY = 1.08f, WaistY = 1.34f, ShoulderY = 1.88f;
constexpr float LegX = 0.16f, ArmX = 0.5f, ArmLength = 0.82f;
constexpr float HeadY = 2.2f, HeadRadius = 0.23f;
constexpr float FootLength = 0.44f;

// Masses (kg): 21.5 in all.
constexpr float FootMass = 1.5f, ShinMass = 1, ThighMass = 1.5f, HipsMass = 2.5f, TorsoMass = 8,
                ArmMass = 1.5f;
constexpr float FootFriction = 1.5f, BodyFriction = 0.6f;
constexpr float Drag = 0.1f, AngularDrag = 0.5f;  // 1/s

// Springs (N·m/rad) and limits (degrees, min and max).
constexpr float LegSpring = 4000, ArmSpring = 300;
struct Limits {
  float min, max;
};
constexpr Limits Waist{-25, 20}, Thigh{-25, 70}, Knee{-100, 2}, Ankle{-30, 30}, Shoulder{-60, 160};

GameObject* Part(const char* name, Transform* rig, Vec3 local, float mass) {
  GameObject* o = GameObject::Create(name, rig);
  o->GetTransform().SetLocalPosition(local);
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->SetMass(mass);
  body->SetDrag(Drag);
  body->SetAngularDrag(AngularDrag);
  return o;
}

GameObject* Look(const char* name, GameObject* parent, const ShapeDesc& shape, Color color,
                 Vec3 local, Vec3 euler = Vec3{0}) {
  GameObject* o = GameObject::Create(name, &parent->GetTransform());
  o->GetTransform().SetLocalPosition(local);
  o->GetTransform().SetLocalEulerAngles(euler);
  o->AddComponent<engine::MeshRenderer>(shape, color);
  return o;
}

void Capsule(GameObject* o, float radius, float height, Color color) {
  auto* c = o->AddComponent<engine::CapsuleCollider>();
  c->SetShape(radius, height, 1);
  c->SetMaterial(BodyFriction, 0);
  o->AddComponent<engine::MeshRenderer>(ShapeDesc::Capsule(radius, height), color);
}

void Box(GameObject* o, Vec3 size, Color color, float friction) {
  auto* c = o->AddComponent<engine::BoxCollider>();
  c->SetSize(size);
  c->SetMaterial(friction, 0);
  o->AddComponent<engine::MeshRenderer>(ShapeDesc::Box(size), color);
}

// A hinge on `child` to `parent` at `anchorY` (m above the soles, in the child's plane),
// about the rig's left axis, sprung toward the standing pose.
void Hinge(Transform* rig, GameObject* child, GameObject* parent, float anchorY, Limits limits,
           float strength) {
  Transform& ct = child->GetTransform();
  const Vec3 worldAnchor = rig->TransformPoint({ct.LocalPosition().x, anchorY, 0});
  auto* joint = child->AddComponent<engine::HingeJoint>();
  joint->SetConnectedBody(parent->GetComponent<engine::Rigidbody>());
  joint->SetAnchor(ct.InverseTransformPoint(worldAnchor));
  joint->SetRotationAxis(ct.InverseTransformDirection(-rig->Right()));
  joint->SetLimits(true, limits.min, limits.max);
  joint->SetUseSpring(true);
  joint->SetSpring({strength, 0, 0});
}

void Face(GameObject* head) {
  const float front = HeadRadius - 0.03f;
  for (float x : {-0.08f, 0.08f}) {
    GameObject* white = Look("eye", head, ShapeDesc::Sphere(0.05f), EyeWhite, {x, 0.03f, front});
    Look("pupil", white, ShapeDesc::Sphere(0.028f), EyeColor, {0, 0, 0.03f});
    // Frowning brows, lower toward the middle.
    Look("brow", head, ShapeDesc::Box({0.1f, 0.025f, 0.03f}), EyeColor, {x, 0.1f, front},
         {0, 0, x > 0 ? 18.f : -18.f});
  }
  Look("mouth", head, ShapeDesc::Box({0.12f, 0.025f, 0.03f}), EyeColor, {0, -0.1f, front});
}

void Crown(GameObject* head) {
  GameObject* band =
      Look("Crown", head, ShapeDesc::Cylinder(0.19f, 0.1f), GoldColor, {0, HeadRadius - 0.02f, 0});
  band->GetComponent<engine::MeshRenderer>()->GetMaterial().emission = 0.15f;
  // Points round the band, so the crown reads from the side camera and from the front.
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 72.f * engine::DegToRad;
    Look("Point", band, ShapeDesc::Box({0.07f, 0.07f, 0.07f}), GoldColor,
         {0.17f * std::sin(a), 0.08f, 0.17f * std::cos(a)}, {45, static_cast<float>(i) * 72, 0});
  }
}

}  // namespace

GameObject* BuildBossCharacter(Transform* parent) {
  GameObject* boss = GameObject::Create("Boss", parent);
  GameObject* rigObject = GameObject::Create("Rig", &boss->GetTransform());
  Transform* rig = &rigObject->GetTransform();

  GameObject* hips = Part("hips", rig, {0, (HipY + WaistY) / 2 - 0.01f, 0}, HipsMass);
  Box(hips, {0.56f, 0.32f, 0.4f}, HipsColor, BodyFriction);
  Look("Belt", hips, ShapeDesc::Box({0.58f, 0.08f, 0.42f}), GoldColor, {0, 0.1f, 0});
  // The hips turn only about the side axis and never move along it: the boss stays in the
  // plane the player flies in.
  auto* hipsBody = hips->GetComponent<engine::Rigidbody>();
  const Vec3 side = rig->Right();
  const bool sideIsX = std::abs(side.x) >= std::abs(side.z);
  hipsBody->SetPositionLocks({sideIsX, false, !sideIsX});
  hipsBody->SetRotationLocks({!sideIsX, true, sideIsX});

  GameObject* torso = Part("torso", rig, {0, (WaistY + ShoulderY) / 2 + 0.02f, 0}, TorsoMass);
  Capsule(torso, 0.37f, 0.8f, BodyColor);
  const float headLocal = HeadY - torso->GetTransform().LocalPosition().y;
  GameObject* head =
      Look("Head", torso, ShapeDesc::Sphere(HeadRadius), HeadColor, {0, headLocal, 0});
  head->AddComponent<engine::SphereCollider>()->SetRadius(HeadRadius);
  head->GetComponent<engine::SphereCollider>()->SetMaterial(BodyFriction, 0);
  Face(head);
  Crown(head);
  Hinge(rig, torso, hips, WaistY, Waist, LegSpring);

  for (int s = 0; s < 2; ++s) {
    const bool right = s == 0;
    const float x = right ? LegX : -LegX;
    const std::string suffix = right ? "_R" : "_L";
    GameObject* thigh =
        Part(("thigh" + suffix).c_str(), rig, {x, (KneeY + HipY) / 2, 0}, ThighMass);
    Capsule(thigh, 0.13f, HipY - KneeY + 0.04f, BodyColor);
    GameObject* shin = Part(("shin" + suffix).c_str(), rig, {x, (AnkleY + KneeY) / 2, 0}, ShinMass);
    Capsule(shin, 0.11f, KneeY - AnkleY, BodyColor);
    GameObject* foot = Part(("foot" + suffix).c_str(), rig, {x, AnkleY / 2, 0}, FootMass);
    Box(foot, {0.22f, AnkleY, FootLength}, DarkColor, FootFriction);
    GameObject* arm = Part(("arm" + suffix).c_str(), rig,
                           {right ? ArmX : -ArmX, ShoulderY - ArmLength / 2, 0}, ArmMass);
    Capsule(arm, 0.1f, ArmLength, BodyColor);
    Look("Fist", arm, ShapeDesc::Sphere(0.14f), DarkColor, {0, -ArmLength / 2, 0});

    Hinge(rig, thigh, hips, HipY, Thigh, LegSpring);
    Hinge(rig, shin, thigh, KneeY, Knee, LegSpring);
    Hinge(rig, foot, shin, AnkleY, Ankle, LegSpring);
    Hinge(rig, arm, torso, ShoulderY, Shoulder, ArmSpring);
  }
  GameObject::Create("Puppet", rig)->AddComponent<BossPuppet>();
  return boss;
}

void RegisterBossCharacter() {
  engine::ResourceStore::Default().RegisterPrefab(
      BossCharacterPath, [](Transform* parent) { return BuildBossCharacter(parent); });
}
