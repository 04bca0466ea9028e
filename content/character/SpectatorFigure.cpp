// The spectator: "Spectator" (FigureAnimator, LookAtController) -> legs and hips, and the
// body bone "Spine" at the waist -> torso, arms and the head bone "Neck" -> head, face, hair.
// The spine may turn 35 degrees and the neck 75: enough to follow the player across a stage
// from the side without the head turning round like an owl's.
#include "content/character/SpectatorFigure.h"

#include "content/widgets/Palette.h"
#include "engine/anim/FigureAnimator.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "ingame/LookAtController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeDesc;
using engine::Vec3;

const Color ShirtColor = widgets::Blue;
const Color TrouserColor = Color::Hex(0x4a5a70);
const Color SkinColor = Color::Hex(0xffd2b0);
const Color HairColor = Color::Hex(0x4a3426);
const Color EyeColor = widgets::Slate;

constexpr float WaistY = 0.95f;  // m above the feet
constexpr float NeckY = 1.5f;
constexpr float SpineReach = 35, NeckReach = 75;  // degrees

GameObject* Piece(const char* name, GameObject* parent, const ShapeDesc& shape, Color color,
                  Vec3 local) {
  GameObject* o = GameObject::Create(name, &parent->GetTransform());
  o->GetTransform().SetLocalPosition(local);
  o->AddComponent<engine::MeshRenderer>(shape, color);
  return o;
}

GameObject* Bone(const char* name, GameObject* parent, Vec3 local) {
  GameObject* o = GameObject::Create(name, &parent->GetTransform());
  o->GetTransform().SetLocalPosition(local);
  return o;
}

}  // namespace

GameObject* BuildSpectator(engine::Transform* parent) {
  GameObject* figure = GameObject::Create("Spectator", parent);
  for (float x : {-0.1f, 0.1f})
    Piece("Leg", figure, ShapeDesc::Capsule(0.075f, 0.9f), TrouserColor, {x, 0.45f, 0});
  Piece("Hips", figure, ShapeDesc::Box({0.34f, 0.16f, 0.2f}), TrouserColor, {0, WaistY - 0.04f, 0});

  GameObject* spine = Bone("Spine", figure, {0, WaistY, 0});
  Piece("Torso", spine, ShapeDesc::Capsule(0.17f, 0.6f), ShirtColor, {0, 0.26f, 0});
  for (float x : {-0.24f, 0.24f})
    Piece("Arm", spine, ShapeDesc::Capsule(0.055f, 0.6f), ShirtColor, {x, 0.22f, 0});
  GameObject* neck = Bone("Neck", spine, {0, NeckY - WaistY, 0});
  GameObject* head = Piece("Head", neck, ShapeDesc::Sphere(0.13f), SkinColor, {0, 0.12f, 0});
  Piece("Hair", head, ShapeDesc::Sphere(0.135f), HairColor, {0, 0.035f, -0.02f});
  for (float x : {-0.045f, 0.045f})
    Piece("Eye", head, ShapeDesc::Sphere(0.02f), EyeColor, {x, 0.01f, 0.12f});
  Piece("Nose", head, ShapeDesc::Sphere(0.025f), SkinColor, {0, -0.02f, 0.13f});

  auto* animator = figure->AddComponent<engine::FigureAnimator>();
  animator->SetBodyBone(&spine->GetTransform(), SpineReach);
  animator->SetHeadBone(&neck->GetTransform(), NeckReach);
  figure->AddComponent<LookAtController>();
  return figure;
}

void RegisterSpectator() {
  engine::ResourceStore::Default().RegisterPrefab(
      SpectatorPath, [](engine::Transform* parent) { return BuildSpectator(parent); });
}
