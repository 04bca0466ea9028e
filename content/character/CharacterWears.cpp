/*
 * Builds four accessories out of primitive shapes, parents each to the head or the torso so that
 * it moves with that body part, and hands them to a WornOutfit. Each accessory is a group object
 * that starts inactive, with its shapes as children, so one switch on the group shows or hides the
 * whole piece. An accessory's place in the outfit's list is also the index its colours are looked
 * up by. The character's own renderers are then sorted into body, hips, head and feet lists on the
 * same WornOutfit.
 */
#include "content/character/CharacterWears.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/shop/WornOutfit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeDesc;
using engine::Vec3;

// Head radius 0.11 m; the face looks along +z.
constexpr float HeadTop = 0.11f;

GameObject* Piece(const char* name, GameObject* parent, const ShapeDesc& shape, Vec3 at,
                  Color colour, Vec3 euler = Vec3{0}) {
  GameObject* o = GameObject::Create(name, &parent->GetTransform());
  o->GetTransform().SetLocalPosition(at);
  o->GetTransform().SetLocalEulerAngles(euler);
  o->AddComponent<engine::MeshRenderer>(shape, colour);
  return o;
}

// The group sits at the parent's origin, so the offsets given to its pieces are measured from the
// centre of the head or torso.
GameObject* Wear(const char* name, GameObject* parent) {
  GameObject* o = GameObject::Create(name, &parent->GetTransform());
  o->SetActive(false);
  return o;
}

GameObject* TopHat(GameObject* head, Color colour, Color band) {
  GameObject* hat = Wear("WearHat", head);
  Piece("Brim", hat, ShapeDesc::Cylinder(0.15f, 0.015f), {0, HeadTop - 0.02f, 0}, colour);
  Piece("Crown", hat, ShapeDesc::Cylinder(0.095f, 0.16f), {0, HeadTop + 0.06f, 0}, colour);
  // The band's radius is 3 mm larger than the crown's (0.098 against 0.095); at an equal radius
  // the two surfaces would coincide and the band would not stand out.
  Piece("Band", hat, ShapeDesc::Cylinder(0.098f, 0.03f), {0, HeadTop + 0.005f, 0}, band);
  return hat;
}

GameObject* Sunglasses(GameObject* head, Color colour, Color frame) {
  GameObject* glasses = Wear("WearGlasses", head);
  // Big round-ish lenses standing out of the face, on a bright frame that reads from the side.
  for (float x : {-0.048f, 0.048f})
    Piece("Lens", glasses, ShapeDesc::Box({0.08f, 0.055f, 0.03f}), {x, 0.025f, 0.11f}, colour);
  Piece("Bridge", glasses, ShapeDesc::Box({0.04f, 0.016f, 0.02f}), {0, 0.04f, 0.12f}, frame);
  for (float x : {-0.1f, 0.1f})
    Piece("Arm", glasses, ShapeDesc::Box({0.02f, 0.022f, 0.13f}), {x, 0.035f, 0.05f}, frame);
  return glasses;
}

GameObject* Cape(GameObject* torso, Color colour, Color clasp) {
  GameObject* cape = Wear("WearCape", torso);
  // Hangs from the shoulders down the back, flaring a little toward the hem.
  Piece("Cloth", cape, ShapeDesc::Box({0.40f, 0.58f, 0.03f}), {0, -0.06f, -0.125f}, colour,
        {-8, 0, 0});
  for (float x : {-0.13f, 0.13f})
    Piece("Clasp", cape, ShapeDesc::Sphere(0.025f), {x, 0.19f, 0.08f}, clasp);
  return cape;
}

GameObject* Crown(GameObject* head, Color colour, Color jewel) {
  GameObject* crown = Wear("WearCrown", head);
  Piece("Ring", crown, ShapeDesc::Cylinder(0.085f, 0.05f), {0, HeadTop + 0.005f, 0}, colour);
  for (int i = 0; i < 5; ++i) {
    // Five points 72 degrees apart, starting at the face: i = 0 gives (0, 0.075) in x and z, i = 1
    // about (0.071, 0.023).
    const float a = static_cast<float>(i) * 2 * engine::Pi / 5;
    Piece("Point", crown, ShapeDesc::Box({0.03f, 0.05f, 0.03f}),
          {0.075f * std::sin(a), HeadTop + 0.05f, 0.075f * std::cos(a)}, colour, {0, 45, 0});
  }
  // Centred at z = 0.087, just beyond the ring's 0.085 radius, so it shows at the front under the
  // first point.
  Piece("Jewel", crown, ShapeDesc::Sphere(0.018f), {0, HeadTop + 0.01f, 0.087f}, jewel);
  return crown;
}

// Appends the renderer of each part itself and skips parts that have none, so a list may end up
// shorter than its parts.
template <class Out>
void Renderers(const std::vector<GameObject*>& parts, Out& out) {
  for (GameObject* part : parts)
    if (auto* renderer = part->GetComponent<engine::MeshRenderer>()) out.push_back(renderer);
}

}  // namespace

void DressCharacter(const CharacterParts& parts) {
  const auto& wears = RewardCatalogue::Get().wears;
  // An index past the end of the catalogue falls back to the given pair: with two entries, the
  // cape and crown (2 and 3) take the built-in colours.
  const auto colours = [&wears](size_t id, Color a, Color b) {
    return id < wears.size() ? std::pair{wears[id].color, wears[id].trim} : std::pair{a, b};
  };
  auto* outfit = parts.character->AddComponent<WornOutfit>();
  const auto [hat, band] = colours(0, Color::Hex(0x263238), Color::Hex(0xff5a5f));
  const auto [lens, frame] = colours(1, Color::Hex(0x111a1e), Color::Hex(0xffc53d));
  const auto [cloth, clasp] = colours(2, Color::Hex(0xff5a5f), Color::Hex(0xffc53d));
  const auto [gold, jewel] = colours(3, Color::Hex(0xffc53d), Color::Hex(0xff5a5f));
  // This order must match the indices passed to colours() above, or a wear would be shown in
  // another one's colours.
  outfit->wears = {TopHat(parts.head, hat, band), Sunglasses(parts.head, lens, frame),
                   Cape(parts.torso, cloth, clasp), Crown(parts.head, gold, jewel)};
  Renderers(parts.body, outfit->body);
  Renderers({parts.hips}, outfit->hips);
  Renderers({parts.head}, outfit->head);
  Renderers(parts.feet, outfit->feet);
}
