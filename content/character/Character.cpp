// The ragdoll character.
//
// Layout: the main object "Character" (PlayerViewModel, Flips) carries no body and never
// moves, so its axes are the facing. Every body is a direct child of it: hips, the upper body
// (the "torso" box and the "head" ball on one body), thighs, shins, feet and arms, built
// standing straight with the arms down. The character faces its forward axis (+z locally),
// its right is +x, it is 1.71 m tall. Its parts never collide with each other (one collision
// group): the joint limits keep them apart, and the legs and arms swing in lanes of their own
// beside the body. Every body is held to the character's plane (no motion along the side
// axis, no turning about the other two), so each hinge only keeps its anchors together in that
// plane and drives its angle (planar hinges: half the solver rows of a general hinge).
//
// Hinges: every joint sits on the lower or outer part and connects to the part it hangs
// from, about the character's side axis pointing left (-x). Angle 0 is the straight standing
// pose; the signs of each joint:
//   waist (torso on hips)   + leans the torso back,   - bends it forward   (tuck -45)
//   thigh (thigh on hips)   + lifts the knee forward                       (squat 70, tuck 100)
//   knee  (shin on thigh)   - bends the knee                               (squat -80, tuck -130)
//   ankle (foot on shin)    + lifts the toes,          - points them       (take-off -45)
//   shoulder (arm on torso) + swings the arm forward and up               (take-off 180)
//
// Pose-check reference convention: the pose check reads the x (pitch) Euler angle of the
// head and of the objects carrying the ankle joints. The head is read through a child frame
// "HeadReference" pitched by headReferencePitch (RigTuning, 50 degrees), so a torso standing
// straight reads 50 and one leaning forward up to 25 degrees reads up to 75: band A (50..75)
// passes a landing within 25 degrees forward of vertical. Each foot body is pitched -90
// degrees, its sole box lying flat in that frame, so a foot flat on the ground reads -90; the
// Euler decomposition folds the reading at -90, so a foot tilted up to 30 degrees either way
// reads -90..-60, inside band A (-90..-60). Lying on the back or on the face reads the feet
// near 0 (and the head near -40 or 140 folded): both fail. Band B (head 15..30, feet -45..-35)
// is met only balancing on the toes with the body pitched back, which this rig does not hold.
#include "content/character/Character.h"

#include <cmath>
#include <string>

#include "content/character/CharacterWears.h"
#include "content/widgets/Palette.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "player/Flips.h"
#include "player/PlayerCollisionCheck.h"
#include "player/PlayerFoot.h"
#include "player/PlayerViewModel.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeDesc;
using engine::Transform;
using engine::Vec3;

// The look: one bold body colour, a lighter head, darker feet.
const Color BodyColor = widgets::Orange;
const Color HipsColor = Color::Hex(0xe9732a);
const Color HeadColor = Color::Hex(0xffc49a);
const Color FeetColor = Color::Hex(0x9c4314);
const Color EyeColor = widgets::Slate;
const Color PhoneColor = widgets::Slate;
const Color ScreenColor = widgets::SkyTop;
const Color TieColor = widgets::Blue;
const Color DustColor = Color::Hex(0xe9e1d3);

// Heights of the joints above the feet (m) and the half spacing of the legs and arms.
constexpr float AnkleY = 0.08f, KneeY = 0.50f, HipY = 0.92f, WaistY = 1.06f, ShoulderY = 1.44f;
constexpr float HeadY = 1.60f, HeadRadius = 0.11f;
constexpr float ChestY = (WaistY + 1.48f) / 2;  // centre of the chest box
const Vec3 ChestSize{0.34f, 0.42f, 0.20f};
constexpr float LegX = 0.09f, ArmX = 0.235f, ArmLength = 0.62f;
// Degrees of pitch of each foot body: what a foot flat on the ground reads in the pose check.
constexpr float FootReadingPitch = -90;

class Builder {
 public:
  Builder(Transform* root, const RigTuning& tuning) : root_(root), t_(tuning) {
    const Vec3 side = root_->Right();
    sideAxisIsX_ = std::abs(side.x) >= std::abs(side.z);
  }

  // The body of a limb: the make-up's drags and speed bound, in the character's group, held
  // to the character's plane: it cannot move along the side axis nor turn about the others.
  engine::BodySettings Limb(float mass) const {
    return {
        .mass = mass,
        .drag = t_.linearDrag,
        .angularDrag = t_.angularDrag,
        .positionLocks = sideAxisIsX_ ? engine::AxisLocks{.x = true} : engine::AxisLocks{.z = true},
        .rotationLocks = InPlane(),
        .maxAngularSpeed = t_.maxAngularSpeed,
        .collisionGroup = group_};
  }

  // Rotation locked about the two world axes other than the side axis.
  engine::AxisLocks InPlane() const {
    return sideAxisIsX_ ? engine::AxisLocks{false, true, true}
                        : engine::AxisLocks{true, true, false};
  }

  // The hips: a flywheel with its own drags and speed bound. Both horizontal positions are
  // locked (the squat frees the one along the facing). The character must face along a world
  // axis.
  engine::BodySettings Hips() const {
    engine::BodySettings s = Limb(t_.hipsMass);
    s.drag = t_.hipsDrag;
    s.angularDrag = t_.hipsAngularDrag;
    s.maxAngularSpeed = t_.hipsMaxAngularSpeed;
    s.overrideInertia = true;
    s.inertia = Vec3{t_.hipsInertia};
    s.positionLocks = {true, false, true};
    return s;
  }

  // A body part at `local` (m, in the character's frame) with its own body.
  GameObject* Part(const std::string& name, Vec3 local, const engine::BodySettings& body,
                   Vec3 pitchDegrees = Vec3{0}) {
    GameObject* o = GameObject::Create(name, root_);
    o->GetTransform().SetLocalPosition(local);
    o->GetTransform().SetLocalEulerAngles(pitchDegrees);
    o->AddComponent<engine::Rigidbody>(body);
    return o;
  }

  void Look(GameObject* o, const ShapeDesc& shape, Color color) {
    o->AddComponent<engine::MeshRenderer>(shape, color);
  }
  void Box(GameObject* o, Vec3 size, Color color) {
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    o->GetComponent<engine::BoxCollider>()->SetMaterial(t_.friction, 0);
    Look(o, ShapeDesc::Box(size), color);
  }
  void Capsule(GameObject* o, float radius, float height, Color color) {
    auto* c = o->AddComponent<engine::CapsuleCollider>();
    c->SetShape(radius, height, 1);
    c->SetMaterial(t_.friction, 0);
    Look(o, ShapeDesc::Capsule(radius, height), color);
  }

  // A hinge on `child` to `parent` at `anchorY` (m above the feet, in the child's plane),
  // about the character's left axis.
  engine::HingeJoint* Hinge(GameObject* child, GameObject* parent, float anchorY, float min,
                            float max, float strength) {
    Transform& ct = child->GetTransform();
    const Vec3 worldAnchor = root_->TransformPoint({ct.LocalPosition().x, anchorY, 0});
    auto* joint = child->AddComponent<engine::HingeJoint>();
    joint->SetConnectedBody(parent->GetComponent<engine::Rigidbody>());
    joint->SetAnchor(ct.InverseTransformPoint(worldAnchor));
    joint->SetRotationAxis(ct.InverseTransformDirection(-root_->Right()));
    joint->SetLimits(true, min, max);
    joint->SetPlanar(true);
    if (strength > 0) {
      joint->SetUseSpring(true);
      joint->SetSpring({strength, t_.sceneDamper, 0});
    }
    return joint;
  }

  Transform* root_;
  const RigTuning& t_;
  bool sideAxisIsX_;
  uint32_t group_ = NextGroup();

  // A collision group of its own for every character built (never 0: that collides with all).
  static uint32_t NextGroup() {
    static uint32_t last = 0;
    if (++last == 0) ++last;
    return last;
  }
};

// Principal moments (kg·m²) of the chest box and the head ball about their common centre of
// mass at `centreY` (m above the feet), by the parallel-axis rule.
Vec3 UpperBodyInertia(const RigTuning& t, float centreY) {
  const Vec3 e = ChestSize;
  const Vec3 chest = Vec3{e.y * e.y + e.z * e.z, e.x * e.x + e.z * e.z, e.x * e.x + e.y * e.y} *
                     (t.torsoMass / 12);
  const float ball = 0.4f * t.headMass * HeadRadius * HeadRadius;
  const float chestArm = ChestY - centreY, headArm = HeadY - centreY;
  // Offsets are along y: they add to the moments about x and z.
  const float shift = t.torsoMass * chestArm * chestArm + t.headMass * headArm * headArm;
  return {chest.x + ball + shift, chest.y + ball, chest.z + ball + shift};
}

GameObject* Child(const char* name, GameObject* parent, Vec3 local, Vec3 euler = Vec3{0}) {
  GameObject* o = GameObject::Create(name, &parent->GetTransform());
  o->GetTransform().SetLocalPosition(local);
  o->GetTransform().SetLocalEulerAngles(euler);
  return o;
}

}  // namespace

GameObject* BuildCharacter(Transform* parent, JumpStyle style, const RigTuning& t) {
  GameObject* character = GameObject::Create("Character", parent);
  Transform* root = &character->GetTransform();
  Builder b(root, t);

  GameObject* hips = b.Part("hips", {0, (HipY + WaistY) / 2, 0}, b.Hips());
  b.Box(hips, {0.30f, 0.16f, 0.18f}, HipsColor);
  auto* hipsBody = hips->GetComponent<engine::Rigidbody>();

  // The torso and the head are one body (a neck joint that only wobbled a few degrees cost a
  // body and six solver rows): its origin sits at their common centre of mass, the chest box
  // and the head ball are colliders on children, and its inertia is theirs about that centre.
  const float upperMass = t.torsoMass + t.headMass;
  const float centreY = (t.torsoMass * ChestY + t.headMass * HeadY) / upperMass;
  engine::BodySettings upperSettings = b.Limb(upperMass);
  upperSettings.overrideInertia = true;
  upperSettings.inertia = UpperBodyInertia(t, centreY);
  GameObject* upper = b.Part("upperBody", {0, centreY, 0}, upperSettings);
  GameObject* torso = Child("torso", upper, {0, ChestY - centreY, 0});
  b.Box(torso, ChestSize, BodyColor);
  GameObject* headPart = Child("head", upper, {0, HeadY - centreY, 0});
  headPart->AddComponent<engine::SphereCollider>()->SetRadius(HeadRadius);
  headPart->GetComponent<engine::SphereCollider>()->SetMaterial(t.friction, 0);
  b.Look(headPart, ShapeDesc::Sphere(HeadRadius), HeadColor);
  for (float x : {-0.04f, 0.04f})
    b.Look(Child("eye", headPart, {x, 0.02f, HeadRadius - 0.01f}), ShapeDesc::Sphere(0.018f),
           EyeColor);
  GameObject* headReference =
      Child("HeadReference", headPart, Vec3{0}, {t.headReferencePitch, 0, 0});

  auto* pvm = character->AddComponent<PlayerViewModel>();
  auto* flips = character->AddComponent<Flips>();
  flips->backflip = style == JumpStyle::Backflip;
  flips->gainer = style == JumpStyle::Gainer;
  pvm->hips_rb = hipsBody;
  pvm->plantWithinDegrees = t.plantWithinDegrees;
  pvm->head = &headReference->GetTransform();
  pvm->hip = b.Hinge(upper, hips, WaistY, t.waistMin, t.waistMax, t.waistSpring);

  GameObject* dust = Child("Thud", character, Vec3{0});
  b.Look(dust, ShapeDesc::Sphere(0.16f), DustColor);
  dust->SetActive(false);

  CharacterParts parts{character, headPart, torso, {torso}, hips, {}};
  for (int side = 0; side < 2; ++side) {
    const bool right = side == 0;
    const std::string s = right ? "_R" : "_L";
    const float x = right ? LegX : -LegX;

    GameObject* thigh = b.Part("thigh" + s, {x, (KneeY + HipY) / 2, 0}, b.Limb(t.thighMass));
    b.Capsule(thigh, 0.07f, HipY - KneeY + 0.02f, BodyColor);
    GameObject* shin = b.Part("shin" + s, {x, (AnkleY + KneeY) / 2, 0}, b.Limb(t.shinMass));
    b.Capsule(shin, 0.055f, KneeY - AnkleY, BodyColor);
    // Pitched a quarter turn (the pose check's reading frame), the box's own length runs along
    // the foot and its thickness upright: the sole lies flat without a frame of its own.
    GameObject* foot = b.Part("foot" + s, {x, AnkleY - 0.03f, t.footForwardOffset},
                              b.Limb(t.footMass), {FootReadingPitch, 0, 0});
    b.Box(foot, {0.11f, t.footLength, 0.07f}, FeetColor);
    GameObject* arm =
        b.Part("arm" + s, {right ? ArmX : -ArmX, ShoulderY - ArmLength / 2, 0}, b.Limb(t.armMass));
    b.Capsule(arm, 0.045f, ArmLength, BodyColor);
    parts.body.insert(parts.body.end(), {thigh, shin, arm});
    parts.feet.push_back(foot);

    engine::HingeJoint* thighJoint =
        b.Hinge(thigh, hips, HipY, t.thighMin, t.thighMax, t.thighSpring);
    engine::HingeJoint* knee = b.Hinge(shin, thigh, KneeY, t.kneeMin, t.kneeMax, t.kneeSpring);
    engine::HingeJoint* ankle = b.Hinge(foot, shin, AnkleY, t.ankleMin, t.ankleMax, t.ankleSpring);
    engine::HingeJoint* shoulder =
        b.Hinge(arm, upper, ShoulderY, t.shoulderMin, t.shoulderMax, t.shoulderSpring);
    (right ? pvm->upLeg_R : pvm->upLeg_L) = thighJoint;
    (right ? pvm->downLeg_R : pvm->downLeg_L) = knee;
    (right ? pvm->foot_R : pvm->foot_L) = ankle;
    (right ? pvm->shoulder_R : pvm->shoulder_L) = shoulder;
    (right ? pvm->foot_rb_R : pvm->foot_rb_L) = foot->GetComponent<engine::Rigidbody>();

    for (GameObject* part : {thigh, shin, arm}) part->AddComponent<PlayerCollisionCheck>();
    foot->AddComponent<PlayerFoot>()->thud = dust;

    if (right) {
      GameObject* phone = Child("Phone", arm, {0, -ArmLength / 2 + 0.02f, 0.05f}, {-20, 0, 0});
      b.Look(phone, ShapeDesc::Box({0.045f, 0.09f, 0.012f}), PhoneColor);
      b.Look(Child("Screen", phone, {0, 0, 0.007f}), ShapeDesc::Box({0.037f, 0.075f, 0.002f}),
             ScreenColor);
      GameObject* tie = Child("Tie", torso, {0, 0.02f, 0.103f});
      b.Look(tie, ShapeDesc::Box({0.05f, 0.26f, 0.008f}), TieColor);
      b.Look(Child("Knot", tie, {0, 0.14f, 0.004f}), ShapeDesc::Box({0.06f, 0.045f, 0.012f}),
             TieColor);
      pvm->SetAccessories(phone, tie);
    }
  }
  for (GameObject* part : {hips, torso, headPart}) part->AddComponent<PlayerCollisionCheck>();
  DressCharacter(parts);
  return character;
}

RigTuning ShippedMakeUp(JumpStyle style) {
  return style == JumpStyle::Gainer ? GainerMakeUp() : RigTuning{};
}

GameObject* BuildCharacter(Transform* parent, JumpStyle style) {
  return BuildCharacter(parent, style, ShippedMakeUp(style));
}

void RegisterCharacters() {
  engine::ResourceStore& store = engine::ResourceStore::Default();
  store.RegisterPrefab(BackflipCharacterPath, [](Transform* parent) {
    return BuildCharacter(parent, JumpStyle::Backflip);
  });
  store.RegisterPrefab(GainerCharacterPath,
                       [](Transform* parent) { return BuildCharacter(parent, JumpStyle::Gainer); });
}
